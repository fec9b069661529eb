// The FGTS withdrawal code edit (two pairs of digits, the code looked up) and the FGTS option date
// checked against the admission date and the category's legal cut-off dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/uDialogs_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_DataOpcaoFgts.h"
#include "ui/uMaskEdit_Search_Saque.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

// Drives the withdrawal code edit against a database that holds one registered code, 101, inserted
// once the base fixture has set the suite up. The tests type codes, run the search and read back
// the text, the panel caption and the dialogs raised. Those dialogs collect in a shared list, so
// SetUp empties it and a test counts just its own. The option date rules at the end need no
// database and run outside this fixture.
class SaqueTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TSAQUE (BDCODSAQUE, BDDESCSAQUE) values (101, 'Dispensa sem justa causa')"});
    }
    void SetUp() override { LimpaDialogosRegistrados(); }
    TComponent dono;
};

// Digits are left-padded to four and split into pairs: "101" becomes 0101, shows as "01-01" and
// reads back as 101. Longer input keeps its first four digits, so "12345" gives 1234; input
// without digits empties the edit, which reads as 0.
TEST_F(SaqueTest, TwoPairFormAndTheCodeBack) {
    TMaskEdit_Search_Saque e(&dono);
    EXPECT_EQ(e.EditMask(), "99-99;1; ");
    EXPECT_EQ(e.MaxLength(), 5);
    EXPECT_EQ(e.getTextSaque(), 0);   // empty edit
    struct {
        const char* entrada;
        const char* texto;
        int codigo;
    } casos[] = {{"5", "00-05", 5}, {"101", "01-01", 101}, {"8005", "80-05", 8005}, {"12345", "12-34", 1234},
                 {"abc", "", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Fills the edit first, so the empty text expected for "abc" proves that the old value was
        // dropped, not that nothing was ever there.
        e.SetText("77");
        e.SetText(c.entrada);
        EXPECT_EQ(e.Text(), c.texto);
        EXPECT_EQ(e.getTextSaque(), c.codigo);
    }
    // A grid cell gets the same form, outer spaces removed, but the column name decides: the same
    // digits under the description column come back untouched.
    std::string cel = " 101 ";
    TMaskConsultaRH m;
    m.setConteudoComMaskSaque("BDCODSAQUE", cel);
    EXPECT_EQ(cel, "01-01");
    std::string outra = "101";
    m.setConteudoComMaskSaque("BDDESCSAQUE", outra);
    EXPECT_EQ(outra, "101");
}

TEST_F(SaqueTest, SearchRefusesEmptyAndUnknownCodes) {
    TMaskEdit_Search_Saque e(&dono);
    TPanel p(&dono);
    e.SetPanel(&p);
    e.CreateWnd();
    ASSERT_NE(e.SearchComponent(), nullptr);
    EXPECT_EQ(e.SearchComponent()->TableName, "KRH_BASE_TSAQUE");
    e.SearchComponent()->Execute("101");
    ASSERT_EQ(e.SearchComponent()->Linhas().size(), 1u);

    // Code 101 must fill the panel without a dialog, while 102 and the empty edit raise one each.
    // The exact two-item list below therefore also proves that the first search was silent.
    e.SetTextSaque(101);
    e.Search();
    EXPECT_FALSE(e.Inconsistencia());
    EXPECT_EQ(p.Caption(), "Dispensa sem justa causa");
    e.SetTextSaque(102);
    e.Search();
    EXPECT_TRUE(e.Inconsistencia());
    e.Clear();
    e.Search();
    EXPECT_TRUE(e.Inconsistencia());
    std::vector<std::string> textos;
    for (const auto& d : DialogosRegistrados()) textos.push_back(d.Texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"Saque não cadastrado! F4 para cadastrar.", "Código não pode estar vazio."}));
    LimpaDialogosRegistrados();
    // The edit is still empty after Clear(), so this search meets the empty case again and must
    // also lift the inconsistency left by the previous one.
    e.SetAceitaVazio(true);
    e.SetAceitaNaoCadastrado(true);
    e.Search();
    EXPECT_FALSE(e.Inconsistencia());
    EXPECT_TRUE(DialogosRegistrados().empty());
    // F9 opens the lookup form.
    TPackages_Padrao_QEV::Pedidos().clear();
    Word k = 0x78;
    e.KeyDown(k, 0);
    ASSERT_EQ(TPackages_Padrao_QEV::Pedidos().size(), 1u);
    EXPECT_EQ(TPackages_Padrao_QEV::Pedidos()[0].Classe, "TfrConsultaSaque");
}

// Each category has its own cut-off, tested on both sides: category 4 refuses 21/01/1998 and
// accepts 22/01/1998. The order of the checks matters too: for category 5, 01/06/1981 is also
// earlier than the 1990 admission, yet the message is the one about the category's cut-off.
// Category 2 accepts even an option date of 1950 before a 1990 admission.
TEST(OpcaoFgts, RulesByCategoryFirstMessageWins) {
    const std::string adm = "\r\r^Admissão: ";
    struct {
        int categoria;
        const char* admissao;
        const char* opcao;
        std::string mensagem;
    } casos[] = {
        {1, "05/10/1988", "", "A data de opção é obrigatória para as categorias: \r01, 03, 04, 05, 06 e 07."},
        {1, "04/10/1988", "", ""},
        {1, "04/10/1988", "05/10/1988", ""},
        {1, "04/10/1988", "06/10/1988",
         "A data de opção não pode ser maior que 05/10/1988, no caso de admissão anterior." + adm + "04/10/1988."},
        {3, "01/02/1990", "01/02/1990", ""},
        {1, "01/02/1990", "02/02/1990",
         "A data de opção deve ser igual a data de admissão, para admitidos depois de 05/10/1988." + adm + "01/02/1990."},
        {1, "01/02/1980", "01/01/1980",
         "A data de opção não pode ser menor que a data de admissão." + adm + "01/02/1980."},
        {4, "01/02/1990", "21/01/1998",
         "Para colaboradores com a categoria 04, a data de opção deve ser maior ou igual a 22/01/1998." + adm + "01/02/1990."},
        {4, "01/02/1990", "22/01/1998", ""},
        {5, "01/02/1990", "01/06/1981",
         "Para colaboradores com a categoria 05, a data de opção deve ser maior ou igual a 02/06/1981." + adm + "01/02/1990."},
        {6, "01/02/1990", "", ""},
        {6, "01/02/1990", "29/02/2000",
         "Para colaboradores com a categoria 6 a data de opção, se informada, deve ser maior ou igual 01/03/2000." + adm +
             "01/02/1990."},
        {6, "01/02/1990", "01/03/2000", ""},
        {6, "01/10/2015", "02/10/2015",
         "A data de opção deve ser igual a data de admissão, para admitidos depois de 01/10/2015." + adm + "01/10/2015."},
        {6, "01/10/2015", "", ""},
        {7, "01/01/1999", "19/12/2000",
         "A data de opção deve ser maior ou igual a 20/12/2000, no caso de admissão anterior." + adm + "01/01/1999."},
        {7, "20/12/2000", "21/12/2000",
         "A data de opção deve ser igual a data de admissão, para admitidos depois de 20/12/2000." + adm + "20/12/2000."},
        {2, "01/02/1990", "", ""},
        {2, "01/02/1990", "01/01/1950", ""},
    };
    TComponent dono;
    TEdit_Date_Padrao_QEV admissao(&dono);
    TComboBox_Loockup_Padrao_QEV categoria(&dono);
    // Category i sits at index i - 1, which is why the loop below selects with categoria - 1.
    for (int i = 1; i <= 7; ++i) categoria.AddItem("0" + std::to_string(i), std::to_string(i));
    TEdit_DataOpcaoFgts opcao(&dono);
    opcao.SetDataAdmissao(&admissao);
    opcao.SetCategoria(&categoria);
    EXPECT_EQ(opcao.Hint(), "|F2-Retorna a data do sistema    F3-Retorna a data de admissão");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.categoria) + " " + c.admissao + " " + c.opcao);
        categoria.SetItemIndex(c.categoria - 1);
        admissao.SetText(c.admissao);
        opcao.SetText(c.opcao);
        // The same edit serves all rows, so the previous row's message is cleared before the next
        // check.
        opcao.LimpaInconsistencia();
        EXPECT_EQ(opcao.ValidaData(false), c.mensagem.empty());
        EXPECT_EQ(opcao.TextoInconsistencia(), c.mensagem);
    }
    // After Esc the rules do not run; F3 copies the admission date.
    categoria.SetItemIndex(0);
    // Category 01 admitted in 1990 must have an option date, so the empty edit would be refused
    // here; it passes because of Esc alone. With Esc off again, the date copied by F3 equals the
    // admission date and satisfies the rule.
    admissao.SetText("01/02/1990");
    opcao.SetText("");
    opcao.LimpaInconsistencia();
    opcao.SetTeclouEsc(true);
    EXPECT_TRUE(opcao.ValidaData(false));
    opcao.SetTeclouEsc(false);
    Word f3 = 0x72;
    opcao.KeyDown(f3, 0);
    EXPECT_EQ(opcao.Text(), "01/02/1990");
    EXPECT_TRUE(opcao.ValidaData(false));
}
