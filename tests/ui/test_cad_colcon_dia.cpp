// The values-by-date entry screen, driven as the host drives it (open with the list, type a date,
// leave the field, save, delete, navigate) over a real database: its states and buttons, the rows
// it writes and their transaction, the user's rights, and the upload it queues for the web
// product.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uControleUsuario.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uRH_COLCON_DIADBMGR.h"
#include "support/TestDatabase.h"
#include "ui/uCadColConDiaRH.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "web/uClassKalvoSocial_RH.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// The host's employee screen: it keeps employees; its class name is what the rights name.
class TfrTelaHostColConDia : public TComponent {
public:
    using TComponent::TComponent;
    // Direitos writes its rights row under this same text. If the two differ, the lookup finds no
    // row and the user has no rights at all.
    std::string ClassName() const override { return "TfrCadColConDiaFuncionario"; }
};

class TfrCadColConDiaFuncionario : public TfrCadColConDiaRH {
public:
    using TfrCadColConDiaRH::TfrCadColConDiaRH;
    // Matches the BDCONTRCOL 0 of the employees and date rows that the fixture inserts.
    int GetTipoColCon() override { return 0; }
};

// Gives the first column of the first row as text. No row and an SQL null both come back as
// "<null>", so a test can't tell them apart by this result.
std::string Valor(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    TField& f = q->GetInstanceFactory()->Fields(0);
    return q->IsEmpty() || f.IsNull() ? std::string("<null>") : f.AsString();
}

// Meant for count(*) queries, which always return a row; the "<null>" of Valor is not a number.
int Conta(const std::string& prSQL) { return StrToInt(Valor(prSQL)); }

// ASSERT_EQ needs a void function and leaves only this helper, so a test that calls it goes on
// after a script has failed.
void Executa(const std::vector<std::string>& prScript) { ASSERT_EQ(TDAOFactory::Executa_Script(prScript), ""); }

// Replaces the whole rights table with one row for user 7, the user SetUp logs in. Each bit of the
// mask becomes one 'TRUE' or 'FALSE' column; a mask of 0 still leaves a row, with three times
// 'FALSE'.
void Direitos(int prPermissoes) {
    auto tf = [](bool b) { return std::string(b ? "'TRUE'" : "'FALSE'"); };
    Executa({"delete from TUSUARIO_PERMISSAO",
             "insert into TUSUARIO_PERMISSAO (BDCODUSU, BDFORMULARIO, BDINCLUIR, BDEXCLUIR, BDALTERAR) values (7, "
             "'TfrCadColConDiaFuncionario', " +
                 tf(prPermissoes & cpIncluir) + ", " + tf(prPermissoes & cpExcluir) + ", " +
                 tf(prPermissoes & cpAlterar) + ")"});
}

}  // namespace

// Opens one screen at a time over the test database. FTela is a raw pointer that Abre overwrites,
// so a test that opens a second screen must free the first one itself, and must null FTela if no
// new Abre follows, or TearDown would free it again.
class CadColConDiaTest : public DbTest {
protected:
    // These rows and the trigger serve the whole suite, and SetUp empties none of their tables.
    // The trigger divides by zero for employee 11, which makes the database refuse the insert;
    // other employees pass through it untouched. BDIDKALVO 9010 comes back in the queued upload as
    // the employee's id.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Executa({"insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (4, 'Mérito')",
                 "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (5, 'Promoção')",
                 "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO) values (1, 10, 0, 9010)",
                 "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO) values (1, 11, 0, 9011)",
                 // The company is on the web product, which the salary changes are sent to.
                 "update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (1, 'Empresa 1', 'TRUE') "
                 "matching (BDCODEMP)",
                 // A history write that fails, for employee 11, after the date row went in.
                 "create trigger TRG_TESTE_FALHA_HIST for KRH_EMP_THIST_AUM active before insert position 10 as "
                 "begin if (new.BDCODCOL = 11) then new.BDCODEMP = 1 / 0; end"});
    }

    void SetUp() override {
        Executa({"delete from KRH_EMP_THIST_AUM", "delete from KRH_EMP_TCOLCON_DIA",
                 "delete from KRH_EMP_TCOLCON_CALCDIA", "delete from KRH_KALVO_FILA"});
        // Tests start with full rights and narrow them where needed.
        Direitos(cpTodas);
        // Must be the user number that Direitos writes, otherwise the rights row is not found.
        WP_CODIGOUSUARIO = 7;
        WP_NOMEUSUARIO = "Maria da Silva";
        // Comes back as clienteId in the JSON of the upload queue.
        WP_PERSONALIZACAO_CODIGO = 321;
        LimpaDialogosRegistrados();
        // Questions are answered Yes unless a test says otherwise, so the delete's confirmation
        // passes; the delete test switches to mrNo for its refusal.
        SetDialogTestMode(true, mrYes);
        FHost = std::make_unique<TfrTelaHostColConDia>();
        FChamador = new TForm(FHost.get());
    }

    void TearDown() override {
        // The screen goes before the host that was given as its owner, and the texts go last,
        // because the list handed to the screen points at them.
        if (FTela) TfrCadastro_Padrao_QEV::Free(FTela);
        FTela = nullptr;
        FHost.reset();
        FTextos.clear();
    }

    // Employee 10 of company 1: admitted on 01/02/2024 at 1500.00; from 01/06/2024 2000.00 for
    // merit (reason 4).
    static void DuasDatas() {
        // SQL dates with slashes are month first: '02/01/2024' is 1 February, which the screen
        // shows as 01/02/2024. The salary sits in KRH_EMP_TCOLCON_CALCDIA under the same company,
        // employee and date, so a complete date needs a row in both tables. The first date gets no
        // reason, which the screen shows as an empty field.
        Executa({"insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, "
                 "'02/01/2024', 0)",
                 "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 10, "
                 "'02/01/2024', 1500)",
                 "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, "
                 "'06/01/2024', 0)",
                 "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODMAS, BDSALBASECOL) values "
                 "(1, 10, '06/01/2024', 4, 2000)"});
    }

    // Builds the opening list in the order the screen expects: calling form, company, employee,
    // name, admission date. prQtde can only shorten it, so 4 drops the admission date. The text
    // objects belong to FTextos; when that vector grows it moves the pointers and not the objects,
    // so lists made earlier stay valid until TearDown.
    std::vector<TObject*> Lista(const std::string& prEmp = "1", const std::string& prCol = "10",
                                const std::string& prAdm = "01/02/2024", size_t prQtde = 5) {
        std::vector<std::string> textos = {prEmp, prCol, "José Pereira", prAdm};
        std::vector<TObject*> lista = {FChamador};
        for (const auto& t : textos) {
            FTextos.push_back(std::make_unique<TObjetoTexto_QEV>(t));
            lista.push_back(FTextos.back().get());
        }
        lista.resize(prQtde < lista.size() ? prQtde : lista.size());
        return lista;
    }

    // Follows the host's order: the list is set before the screen is shown. An empty argument
    // means the default list of employee 10.
    TfrCadColConDiaFuncionario* Abre(std::vector<TObject*> prLista = {}) {
        FTela = TfrCadastro_Padrao_QEV::Create<TfrCadColConDiaFuncionario>(FHost.get());
        FTela->SetListaObj(prLista.empty() ? Lista() : prLista);
        FTela->Show();
        FTela->Activate();
        return FTela;
    }

    // Types a date and leaves the field for the salary.
    void Digita(const std::string& prData) {
        // The row is looked up when the date field is left, so the focus must first enter the
        // field and then move away; setting the text alone would not start the lookup.
        FTela->FocaControle(FTela->edDATACOL);
        FTela->edDATACOL->SetText(prData);
        FTela->FocaControle(FTela->edSALBASECOL);
    }

    // Reads the rows back through a manager of its own, so the result comes from the database and
    // not from the fields on the screen. It is fixed to employee 10 of company 1 and gives, for
    // example, "01/02/2024=1500;01/06/2024=2000;".
    std::string Navegacao() {
        std::unique_ptr<TRH_COLCON_DIAMGR> n(TRH_COLCON_DIAMGR::CreateMgr(nullptr, false));
        n->SelectCadColDia(1, 10, "");
        std::string r;
        for (n->First(); !n->Eof(); n->Next())
            r += DateToStr(n->FN("BDDATACOL").AsDateTime()) + "=" + CurrToStr(n->FN("BDSALBASECOL").AsCurrency()) + ";";
        return r;
    }

    std::unique_ptr<TfrTelaHostColConDia> FHost;
    TForm* FChamador = nullptr;
    // Null when no screen is open; TearDown relies on this.
    TfrCadColConDiaFuncionario* FTela = nullptr;
    std::vector<std::unique_ptr<TObjetoTexto_QEV>> FTextos;
};

TEST_F(CadColConDiaTest, OpeningListIsCheckedAndShowsTheAdmissionOrTheLastDate) {
    // Without date rows: the admission date and "Salário inicial", an empty salary.
    {
        auto* f = Abre(Lista("1", "10", "01/02/2024", 5));
        // The caller is disabled while the screen is open and enabled again by Close, checked
        // below.
        EXPECT_FALSE(FChamador->Enabled());
        EXPECT_EQ(f->edDATACOL->Text(), "01/02/2024");
        EXPECT_TRUE(f->lbSalarioInicial->Visible());
        EXPECT_EQ(f->lbSalarioInicial->Top(), f->lbDATACOL->Top());
        EXPECT_TRUE(f->lbSalarioInicial->FontBold());
        EXPECT_EQ(f->edSALBASECOL->Text(), "0,00");
        // A list of five objects carries no company name.
        EXPECT_EQ(f->GetNomEmp(), "");
        EXPECT_FALSE(f->spOK->Enabled());
        EXPECT_FALSE(f->spExcluir->Enabled());
        EXPECT_FALSE(f->PodeCarregar());
        EXPECT_TRUE(f->Close());
        EXPECT_TRUE(FChamador->Enabled());
        TfrCadastro_Padrao_QEV::Free(FTela);
        FTela = nullptr;
    }
    // With date rows: the last one, waiting, the buttons at the end of the list.
    DuasDatas();
    {
        auto* f = Abre();
        EXPECT_EQ(f->edDATACOL->Text(), "01/06/2024");
        EXPECT_EQ(f->edSALBASECOL->Text(), "2.000,00");
        EXPECT_EQ(f->edCodMAS->ValorInteger(), 4);
        EXPECT_EQ(f->pnCodMAS->Caption(), "Mérito");
        EXPECT_FALSE(f->lbSalarioInicial->Visible());
        // Status 2 is waiting. The tests also meet 0 for changing an existing date, 1 for a new
        // date and 4 while the date is being typed.
        EXPECT_EQ(f->GetDAOStatus(), 2);
        EXPECT_EQ(f->StatusBar->UltimoPainel(), "      Aguardando");
        EXPECT_EQ(f->imgStatus->NomeImagem(), "consultar");
        EXPECT_TRUE(f->spPrimeiroRegistro->Enabled());
        EXPECT_TRUE(f->spRegistroAnterior->Enabled());
        EXPECT_FALSE(f->spProximoRegistro->Enabled());
        EXPECT_FALSE(f->spUltimoRegistro->Enabled());
        // Previous goes to the row before the one shown.
        f->spRegistroAnterior->Click();
        EXPECT_EQ(f->edDATACOL->Text(), "01/02/2024");
        EXPECT_EQ(f->edSALBASECOL->Text(), "1.500,00");
        EXPECT_TRUE(f->lbSalarioInicial->Visible());
        // The row of 01/02/2024 has a null reason, which shows as an empty field and not as 0.
        EXPECT_EQ(f->edCodMAS->Text(), "");
        f->spUltimoRegistro->Click();
        EXPECT_EQ(f->edDATACOL->Text(), "01/06/2024");
        EXPECT_FALSE(f->spUltimoRegistro->Enabled());
        f->spPrimeiroRegistro->Click();
        EXPECT_EQ(f->edDATACOL->Text(), "01/02/2024");
        EXPECT_FALSE(f->spPrimeiroRegistro->Enabled());
        EXPECT_TRUE(f->spProximoRegistro->Enabled());
        TfrCadastro_Padrao_QEV::Free(FTela);
        FTela = nullptr;
    }
    // The sixth object names the company; fewer than five objects, or codes and dates that are
    // not such, are the programmer's error.
    {
        auto lista = Lista();
        // The code field and its panel are locals of this block and the screen's list points at
        // them, so the screen is freed before the block ends. The company name is the caption of
        // the panel, not the text of the field.
        TEdit_Codigo_Search edEmp(FHost.get());
        TPanel painel(FHost.get());
        painel.SetCaption("Empresa Modelo");
        edEmp.SetPanel(&painel);
        lista.push_back(&edEmp);
        auto* f = Abre(lista);
        EXPECT_EQ(f->GetNomEmp(), "Empresa Modelo");
        TfrCadastro_Padrao_QEV::Free(FTela);
        FTela = nullptr;
    }
    // "1 or 1=1" and "10;" begin with digits, so a code must be checked to its end. 31/02/2024 has
    // the shape of a date but is not in the calendar, so checking the shape would not be enough.
    struct Caso {
        const char* Nome;
        std::vector<TObject*> Lista;
    } casos[] = {
        {"four objects", Lista("1", "10", "01/02/2024", 4)},
        {"company not a number", Lista("1 or 1=1", "10")},
        {"employee not a number", Lista("1", "10;")},
        {"admission not a date", Lista("1", "10", "31/02/2024")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Abre is not used here: SetListaObj is expected to throw before the screen is shown.
        // FTela stays null, so the screen has to be freed in the loop.
        auto* f = TfrCadastro_Padrao_QEV::Create<TfrCadColConDiaFuncionario>(FHost.get());
        try {
            f->SetListaObj(c.Lista);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "Erro!  Tome mais cuidado, Programador!");
        }
        TfrCadastro_Padrao_QEV::Free(f);
    }
}

TEST_F(CadColConDiaTest, LeavingTheDateFieldSetsStatusButtonsAndTheRowInForce) {
    DuasDatas();
    auto* f = Abre();
    // The cases share one open screen and their order matters: the last one finds no row and keeps
    // the 2.000,00 left by 01/08/2024. A date without its own row takes the salary of the nearest
    // earlier one, so 15/03/2024, after 01/02 and before 01/06, shows 1.500,00. The reason is not
    // carried over: 01/08/2024 takes 2.000,00 but not reason 4.
    struct Caso {
        const char* Data;
        int Status;
        bool OK, Excluir;
        std::string Salario, Motivo, Painel;
        bool SalarioInicial;
    } casos[] = {
        // Between the two dates: the earlier salary, a new record, no reason.
        {"15/03/2024", 1, true, false, "1.500,00", "", "", false},
        {"01/06/2024", 0, true, true, "2.000,00", "4", "Mérito", false},
        {"01/02/2024", 0, true, true, "1.500,00", "", "", true},
        {"01/08/2024", 1, true, false, "2.000,00", "", "", false},
        // Before the admission there is no row: new, the fields as they were.
        {"01/01/2024", 1, true, false, "2.000,00", "", "", false},
    };
    // Both arrays are indexed by the status, so they serve 0 and 1 only; a case that expects 2
    // would read past their end.
    const char* textos[] = {"      Alterando registro", "      Novo registro"};
    const char* imagens[] = {"editando", "inserindo"};
    // Starts outside the date field, so that the first case really enters it, as the later ones
    // do.
    f->FocaControle(f->edSALBASECOL);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Data);
        FTela->FocaControle(f->edDATACOL);
        EXPECT_EQ(f->GetDAOStatus(), 4);
        EXPECT_FALSE(f->imgStatus->Visible());
        EXPECT_FALSE(f->spOK->Enabled());
        f->edDATACOL->SetText(c.Data);
        f->FocaControle(f->edSALBASECOL);
        EXPECT_EQ(f->GetDAOStatus(), c.Status);
        EXPECT_EQ(f->StatusBar->UltimoPainel(), textos[c.Status]);
        EXPECT_EQ(f->imgStatus->NomeImagem(), imagens[c.Status]);
        EXPECT_TRUE(f->imgStatus->Visible());
        EXPECT_EQ(f->spOK->Enabled(), c.OK);
        EXPECT_EQ(f->spExcluir->Enabled(), c.Excluir);
        EXPECT_EQ(f->edSALBASECOL->Text(), c.Salario);
        EXPECT_EQ(f->edCodMAS->Text(), c.Motivo);
        EXPECT_EQ(f->pnCodMAS->Caption(), c.Painel);
        EXPECT_EQ(f->lbSalarioInicial->Visible(), c.SalarioInicial);
        // The user has full rights here, so there is nothing to announce.
        EXPECT_EQ(f->BalloonHint->Exibicoes(), 0);
    }
    // fExisteAlteracaoSalario: the loaded salary changed, or the typed date has its own row.
    Digita("15/03/2024");
    // The date is new and the field still holds the 1500 loaded for it, so nothing has changed
    // yet.
    EXPECT_FALSE(f->fExisteAlteracaoSalario());
    f->edSALBASECOL->SetText("1600");
    EXPECT_TRUE(f->fExisteAlteracaoSalario());
    Digita("01/06/2024");
    // True with the salary untouched, because 01/06/2024 has a row of its own.
    EXPECT_TRUE(f->fExisteAlteracaoSalario());
    // Esc and an invalid date leave everything as it is.
    FTela->FocaControle(f->edDATACOL);
    f->edDATACOL->SetText("31/13/2024");
    f->FocaControle(f->edSALBASECOL);
    EXPECT_EQ(f->GetDAOStatus(), 4);
    FTela->FocaControle(f->edDATACOL);
    // This date is valid and would give status 1 as above, so it is Esc alone that keeps the
    // status at 4.
    f->edDATACOL->SetText("15/03/2024");
    Word esc = VK_ESCAPE;
    f->KeyDown(esc);
    f->FocaControle(f->edSALBASECOL);
    EXPECT_EQ(f->GetDAOStatus(), 4);
}

TEST_F(CadColConDiaTest, EachMissingRightDisablesItsButtonAndIsNamedInTheBalloon) {
    DuasDatas();
    // The balloon names every missing right whatever the date is, while the buttons and the status
    // depend on the date. Without the right to include, 01/06/2024 can still be changed and
    // deleted, yet the balloon says " - incluir ". When the right that the date needs is missing,
    // the status stays at 2, waiting; the delete button may still be on, as in "no change, own
    // date".
    struct Caso {
        const char* Nome;
        int Direitos;
        const char* Data;
        std::vector<std::string> Linhas;
        bool OK, Excluir;
        int Status;
    } casos[] = {
        {"all, own date", cpTodas, "01/06/2024", {}, true, true, 0},
        {"no delete, own date", cpIncluir | cpAlterar, "01/06/2024", {" - excluir "}, true, false, 0},
        {"no change, own date", cpIncluir | cpExcluir, "01/06/2024", {" - alterar "}, false, true, 2},
        {"no include, new date", cpExcluir | cpAlterar, "15/03/2024", {" - incluir "}, false, false, 2},
        {"no include, own date", cpExcluir | cpAlterar, "01/06/2024", {" - incluir "}, true, true, 0},
        {"none, new date", 0, "15/03/2024", {" - excluir ", " - alterar ", " - incluir "}, false, false, 2},
        {"none, no row", 0, "01/01/2024", {" - excluir ", " - alterar ", " - incluir "}, false, false, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The rights are set before the screen opens, and each case opens a new screen, so the
        // balloon's count starts from zero.
        Direitos(c.Direitos);
        auto* f = Abre();
        Digita(c.Data);
        EXPECT_EQ(f->GetPermissoes(), c.Direitos);
        EXPECT_EQ(f->spOK->Enabled(), c.OK);
        EXPECT_EQ(f->spExcluir->Enabled(), c.Excluir);
        EXPECT_EQ(f->GetDAOStatus(), c.Status);
        if (c.Linhas.empty()) {
            EXPECT_EQ(f->BalloonHint->Exibicoes(), 0);
        } else {
            // One showing covers both the opening and the leaving of the date field.
            EXPECT_EQ(f->BalloonHint->Exibicoes(), 1);
            EXPECT_EQ(f->BalloonHint->Titulo(), "Permissões do usuário");
            EXPECT_EQ(f->BalloonHint->Duracao(), 5);
            ASSERT_EQ(f->BalloonHint->Linhas().Count(), int(c.Linhas.size()) + 1);
            EXPECT_EQ(f->BalloonHint->Linhas()[0], "Maria da Silva, você não tem permissão para as seguintes ações:");
            for (size_t i = 0; i < c.Linhas.size(); ++i) EXPECT_EQ(f->BalloonHint->Linhas()[int(i) + 1], c.Linhas[i]);
        }
        TfrCadastro_Padrao_QEV::Free(FTela);
        FTela = nullptr;
    }
    // The rights are those of the session's user on the host screen, whatever the letter case.
    Direitos(cpIncluir);
    EXPECT_EQ(TControleUsuario::getPermissoes("TFRCADCOLCONDIAFUNCIONARIO"), cpIncluir);
    // User 8 and the other screen have no row in the table: a missing row means no rights, not
    // full ones.
    EXPECT_EQ(TControleUsuario::getPermissoes(8, "TfrCadColConDiaFuncionario"), 0);
    EXPECT_EQ(TControleUsuario::getPermissoes("TfrOutraTela"), 0);

    // The rights are read again when the save and the delete run: taken away after the field was
    // left, nothing is written.
    Direitos(cpTodas);
    auto* f = Abre();
    Digita("15/03/2024");
    ASSERT_TRUE(f->spOK->Enabled());
    // The save button was enabled under the old rights and stays so; only a fresh reading at the
    // click can stop the save.
    Direitos(cpExcluir | cpAlterar);
    LimpaDialogosRegistrados();
    f->spOK->Click();
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA where BDDATACOL = '03/15/2024'"), 0);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Maria da Silva, você não tem permissão para incluir este registro!");
    // Called directly, the save throws, where the button reports the refusal in a dialog. The
    // delete below behaves in the same way.
    EXPECT_THROW(f->GravaDados(), Exception);
    // The right to include is still missing here, but a date with its own row doesn't need it, so
    // the delete button is enabled when the right to delete is taken away.
    Digita("01/06/2024");
    Direitos(cpIncluir | cpAlterar);
    LimpaDialogosRegistrados();
    f->spExcluir->Click();
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA where BDDATACOL = '06/01/2024'"), 1);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Maria da Silva, você não tem permissão para excluir este registro!");
    EXPECT_THROW(f->ExcluiDados(), Exception);
}

TEST_F(CadColConDiaTest, SavingWritesTheDateItsHistoryAndItsSalaryTogether) {
    auto* f = Abre();
    // The first salary, on the admission date: history with previous salary 0.
    Digita("01/02/2024");
    f->edSALBASECOL->SetText("1.500,00");
    f->spOK->Click();
    // A save sends the focus back to the date, ready for the next one.
    EXPECT_TRUE(f->Focado(f->edDATACOL));
    // Without coalesce the whole text would be null, since || with a null gives null and this
    // first row has no reason.
    EXPECT_EQ(Valor("select BDSALBASEANTHAUM || '/' || BDSALBASEHAUM || '/' || coalesce(BDCODMAS, 0) || '/' || "
                    "BDDATAEFEITOHAUM from KRH_EMP_THIST_AUM"),
              "0.0000/1500.0000/0/2024-02-01");
    EXPECT_EQ(Navegacao(), "01/02/2024=1500;");

    // A raise with a reason: history from 1500 to 2000, reason 4.
    Digita("01/06/2024");
    f->edSALBASECOL->SetText("2000");
    f->edCodMAS->SetText("4");
    f->spOK->Click();
    // The previous salary, 1500, comes from the date before this one and not from anything typed.
    EXPECT_EQ(Valor("select BDSALBASEANTHAUM || '/' || BDSALBASEHAUM || '/' || BDCODMAS from KRH_EMP_THIST_AUM "
                    "where BDDATAHAUM = '06/01/2024'"),
              "1500.0000/2000.0000/4");
    EXPECT_EQ(Navegacao(), "01/02/2024=1500;01/06/2024=2000;");

    // The same salary as before: the date is saved, shown, and has no history.
    Digita("01/09/2024");
    f->edSALBASECOL->SetText("2000");
    f->edCodMAS->Clear();
    f->spOK->Click();
    // 2000 against 2000 is no raise, so only the date and its salary are written.
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_THIST_AUM where BDDATAHAUM = '09/01/2024'"), 0);
    EXPECT_EQ(Navegacao(), "01/02/2024=1500;01/06/2024=2000;01/09/2024=2000;");
    // Saved again with another salary: now a raise of that date.
    Digita("01/09/2024");
    // The date counts as existing although it has no history row: the status follows the date row.
    EXPECT_EQ(f->GetDAOStatus(), 0);
    f->edSALBASECOL->SetText("2100");
    f->spOK->Click();
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_THIST_AUM where BDDATAHAUM = '09/01/2024'"), 1);
    EXPECT_EQ(Navegacao(), "01/02/2024=1500;01/06/2024=2000;01/09/2024=2100;");

    // A date whose history took effect later keeps that effect date when saved again.
    Executa({"update KRH_EMP_THIST_AUM set BDDATAEFEITOHAUM = '07/01/2024' where BDDATAHAUM = '06/01/2024'"});
    Digita("01/06/2024");
    EXPECT_EQ(f->GetDataEfeito(), "'07/01/2024'");
    f->edSALBASECOL->SetText("2050");
    f->spOK->Click();
    // The effect date is part of the key by which the history row is matched. Had the save used
    // 01/06/2024 in place of the kept 01/07/2024, a second row would have been inserted and list()
    // would give two entries.
    EXPECT_EQ(Valor("select list(BDDATAEFEITOHAUM || '=' || BDSALBASEHAUM) from KRH_EMP_THIST_AUM where "
                    "BDDATAHAUM = '06/01/2024'"),
              "2024-07-01=2050.0000");
    Digita("15/10/2024");
    // Without history for the date, the effect date is the date itself, as a quoted SQL text with
    // the month first.
    EXPECT_EQ(f->GetDataEfeito(), "'10/15/2024'");
}

TEST_F(CadColConDiaTest, AFailedHistoryWriteLeavesNothingAndQueuesNothing) {
    // Employee 11's history rows are refused (SetUpTestSuite).
    auto* f = Abre(Lista("1", "11"));
    Digita("01/05/2024");
    f->edSALBASECOL->SetText("3000");
    // The trigger refuses the history row after the date row has been written, so the zero counts
    // below show that the earlier write was rolled back and that no upload was queued.
    EXPECT_ANY_THROW(f->spOK->Click());
    // SetUp emptied these four tables, so the counts need no filter by employee.
    for (const char* t : {"KRH_EMP_TCOLCON_DIA", "KRH_EMP_TCOLCON_CALCDIA", "KRH_EMP_THIST_AUM", "KRH_KALVO_FILA"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Conta(std::string("select count(*) from ") + t), 0);
    }
    // The screens' connection is still usable.
    TfrCadastro_Padrao_QEV::Free(FTela);
    // Abre sets FTela again at once, so it need not be nulled after the Free above.
    f = Abre(Lista("1", "10"));
    Digita("01/05/2024");
    f->edSALBASECOL->SetText("3000");
    f->spOK->Click();
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA where BDCODCOL = 10"), 1);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_THIST_AUM where BDCODCOL = 10"), 1);
}

TEST_F(CadColConDiaTest, SaveAndDeleteQueueTheChangeForTheWebProductAfterTheirCommit) {
    auto* f = Abre();
    Digita("01/02/2024");
    f->edSALBASECOL->SetText("1500");
    f->spOK->Click();
    Digita("01/06/2024");
    f->edSALBASECOL->SetText("2000");
    f->edCodMAS->SetText("4");
    f->spOK->Click();
    // Two saves give two rows with operation 0. Their listed columns are equal, so the test does
    // not depend on the order in which list() joins them.
    EXPECT_EQ(Valor("select list(BDCODTIPO || '|' || BDDESCRICAO || '|' || BDENDPOINT || '|' || BDOPERACAO || '|' || "
                    "BDORIGEM, '#') from KRH_KALVO_FILA"),
              "51|Alterações salariais|json_alteracao_salarial.php|0|Dados diários do colaborador/contribuinte#"
              "51|Alterações salariais|json_alteracao_salarial.php|0|Dados diários do colaborador/contribuinte");
    // The highest BDCODFILA is the newest row, the one of 01/06/2024. The client is SetUp's 321,
    // 9010 is the employee's BDIDKALVO, and the reason goes as its description, not as code 4.
    // Dates are sent year first and the salary is the new one.
    EXPECT_EQ(Valor("select BDJSON from KRH_KALVO_FILA order by BDCODFILA desc rows 1"),
              "[{\"clienteId\":321,\"empresaId\":1,\"funcionarioContribuinteId\":9010,"
              "\"vFuncionarioContribuinteId\":10,\"data\":\"2024-06-01\",\"inicioData\":\"2024-06-01\","
              "\"valor\":2000,\"motivo\":\"Mérito\"}]");
    // The condition is stored in capitals, while GetFiltroKalvo returns it with a small "and"; a
    // comparison between the two has to allow for that.
    EXPECT_EQ(Valor("select BDFILTRO from KRH_KALVO_FILA order by BDCODFILA desc rows 1"),
              " CD.BDCODEMP = 1 AND CD.BDCODCOL = 10 AND CD.BDDATAHAUM = '06/01/2024'");

    // A condition that chooses nothing, or none at all, queues nothing.
    TClassKalvoSocial_AlteracaoSalarial upload(FHost.get());
    // There is no history on 01/07/2024, so the condition is well formed but matches no row.
    upload.FFiltroSQL = TfrCadColConDiaRH::GetFiltroKalvo(1, 10, EncodeDate(2024, 7, 1));
    EXPECT_EQ(upload.GravaTabelaKalvoSocial(), 0);
    upload.FFiltroSQL = "";
    EXPECT_EQ(upload.GravaTabelaKalvoSocial(), 0);
    upload.ExcluiTabelaKalvoSocialFiltro();
    // Still the two rows of the saves above.
    EXPECT_EQ(Conta("select count(*) from KRH_KALVO_FILA"), 2);

    // The admission's row is refused; another date goes with its history, its salary rows and
    // its upload.
    Executa({"delete from KRH_KALVO_FILA"});
    Digita("01/02/2024");
    LimpaDialogosRegistrados();
    f->spExcluir->Click();
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "O dado diário da admissão não pode ser excluído!");
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA"), 2);

    Digita("01/06/2024");
    // Answering No must leave both dates in place.
    SetDialogTestMode(true, mrNo);
    f->spExcluir->Click();
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA"), 2);
    SetDialogTestMode(true, mrYes);
    // The question answered with No is in the log too, so it is cleared before counting.
    LimpaDialogosRegistrados();
    f->spExcluir->Click();
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Deseja realmente excluir esse registro?");
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA where BDDATACOL = '06/01/2024'"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_CALCDIA where BDDATACOL = '06/01/2024'"), 0);
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_THIST_AUM where BDDATAHAUM = '06/01/2024'"), 0);
    // A delete is queued as operation 1 and still carries the salary and the reason of the history
    // row, which by now is gone from its table.
    EXPECT_EQ(Valor("select BDOPERACAO || '|' || BDFILTRO || '|' || coalesce(BDJSON, '-') from KRH_KALVO_FILA"),
              "1| CD.BDCODEMP = 1 AND CD.BDCODCOL = 10 AND CD.BDDATAHAUM = '06/01/2024'|"
              "[{\"clienteId\":321,\"empresaId\":1,\"funcionarioContribuinteId\":9010,"
              "\"vFuncionarioContribuinteId\":10,\"data\":\"2024-06-01\",\"inicioData\":\"2024-06-01\","
              "\"valor\":2000,\"motivo\":\"Mérito\"}]");
    // The last row left is shown.
    EXPECT_EQ(f->edDATACOL->Text(), "01/02/2024");
    EXPECT_EQ(f->edSALBASECOL->Text(), "1.500,00");
    EXPECT_EQ(Navegacao(), "01/02/2024=1500;");
}

TEST_F(CadColConDiaTest, PageDownAndLeavingTheReasonSaveAndTheFormGuardsItsClosing) {
    auto* f = Abre();
    // Page Down saves when the save button may.
    Digita("01/02/2024");
    f->edSALBASECOL->SetText("1500");
    f->KeyDown(VK_NEXT);
    EXPECT_EQ(Navegacao(), "01/02/2024=1500;");
    // Leaving the reason saves, unless it was left upwards, with Esc or Shift+Tab, or the reason
    // is not registered.
    struct Caso {
        const char* Nome;
        Word Tecla;
        TShiftState Shift;
        const char* Motivo;
        bool Grava;
    } casos[] = {
        {"tab", VK_TAB, 0, "5", true},     {"up arrow", VK_UP, 0, "5", false},
        {"esc", VK_ESCAPE, 0, "5", false}, {"shift+tab", VK_TAB, ssShift, "5", false},
        {"unknown reason", VK_TAB, 0, "77", false},
    };
    int dia = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // dia is raised here already, so the SQL date below uses dia - 1: the first case types
        // 01/03/2024 and looks for '03/01/2024'. The fixed "0" in front holds for up to nine
        // cases.
        const std::string data = "0" + std::to_string(dia++) + "/03/2024";
        Digita(data);
        f->edSALBASECOL->SetText("1600");
        // The focus must be in the reason before the key is pressed, because the key tells how the
        // field is being left.
        f->FocaControle(f->edCodMAS);
        f->edCodMAS->SetText(c.Motivo);
        Word k = c.Tecla;
        f->KeyDown(k, c.Shift);
        f->FocaControle(f->edSALBASECOL);
        const std::string sqlData = "'03/0" + std::to_string(dia - 1) + "/2024'";
        EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_DIA where BDDATACOL = " + sqlData), c.Grava ? 1 : 0);
        // The save's move to the date field wins over the move to the salary asked for above.
        if (c.Grava) { EXPECT_TRUE(f->Focado(f->edDATACOL)); }
    }
    // Closing away from the date field is refused: the focus goes there, the status is waiting.
    f->FocaControle(f->edSALBASECOL);
    // Closing takes two tries from here: this one only moves the focus to the date field, and from
    // there the Close at the end of the test succeeds.
    EXPECT_FALSE(f->Close());
    EXPECT_TRUE(f->Focado(f->edDATACOL));
    EXPECT_EQ(f->GetDAOStatus(), 2);
    // The host's competence month is given back on deactivation.
    WP_REFERENCIA = 202403;
    // Activate remembers the month found at that moment, 202403, so it must run before the change
    // to 202411 for Deactivate to have the right month to give back.
    f->Activate();
    WP_REFERENCIA = 202411;
    f->Deactivate();
    EXPECT_EQ(WP_REFERENCIA, 202403);
    EXPECT_TRUE(f->Close());
}

TEST_F(CadColConDiaTest, StatementsAreTheScreensOwn) {
    const TDateTime d = EncodeDate(2024, 3, 15);
    // The builders are static and need no open screen. The texts are compared whole, so a change
    // of spacing or letter case fails here as well.
    EXPECT_EQ(TfrCadColConDiaRH::GetSQLGravaDia(1, 7, d, 1),
              "update or insert into KRH_EMP_TCOLCON_DIA (BDCODEMP,BDCODCOL,BDDATACOL,BDCONTRCOL) values "
              "(1,7,'03/15/2024',1) matching (BDCODEMP,BDCODCOL,BDDATACOL)");
    // The arguments run reason, new salary, previous salary. "1999,9" is read with a decimal comma
    // and written as 1999.9, since a comma inside the values would split them in two.
    EXPECT_EQ(TfrCadColConDiaRH::GetSQLGravaHistorico(1, 7, d, 4, Currency(2500), StrToCurr("1999,9"),
                                                      "'03/15/2024'"),
              "update or insert into KRH_EMP_THIST_AUM "
              "(BDCODEMP,BDCODCOL,BDDATAHAUM,BDCODMAS,BDSALBASEHAUM,BDSALBASEANTHAUM,BDDATAEFEITOHAUM) values "
              "(1,7,'03/15/2024',4,2500,1999.9,'03/15/2024') matching (BDCODEMP,BDCODCOL,BDDATAHAUM,BDDATAEFEITOHAUM)");
    // Reason 0 stands for none and is written as null. The effect date may differ from the date of
    // the raise and takes part in the matching.
    EXPECT_EQ(TfrCadColConDiaRH::GetSQLGravaHistorico(1, 7, d, 0, Currency(2500), Currency(0), "'04/01/2024'"),
              "update or insert into KRH_EMP_THIST_AUM "
              "(BDCODEMP,BDCODCOL,BDDATAHAUM,BDCODMAS,BDSALBASEHAUM,BDSALBASEANTHAUM,BDDATAEFEITOHAUM) values "
              "(1,7,'03/15/2024',null,2500,0,'04/01/2024') matching (BDCODEMP,BDCODCOL,BDDATAHAUM,BDDATAEFEITOHAUM)");
    EXPECT_EQ(TfrCadColConDiaRH::GetSQLDataEfeito(1, 7, d),
              "select max(BDDATAEFEITOHAUM) BDDATAEFEITOHAUM from  KRH_EMP_THIST_AUM where BDCODEMP = 1 and "
              "BDCODCOL = 7and BDDATAHAUM = '03/15/2024'");
    // The columns carry the prefix CD, so this condition fits only a query that gives its history
    // table that alias.
    EXPECT_EQ(TfrCadColConDiaRH::GetFiltroKalvo(1, 7, d),
              " CD.BDCODEMP = 1 and CD.BDCODCOL = 7 and CD.BDDATAHAUM = '03/15/2024'");
    EXPECT_EQ(TfrCadColConDiaRH::GetSQLExcluiHistorico(1, 7, d),
              "delete from KRH_EMP_THIST_AUM where BDCODEMP = 1 and BDCODCOL = 7 and BDDATAHAUM = '03/15/2024'");
    EXPECT_EQ(TfrCadColConDiaRH::GetSQLExcluiDia(1, 7, d),
              "delete from KRH_EMP_TCOLCON_DIA where BDCODEMP = 1 and BDCODCOL = 7 and BDDATACOL = '03/15/2024'");
    // The effect-date lookup runs as written ("7and" included).
    TSQLMGRDoPool q;
    q->CommandText(TfrCadColConDiaRH::GetSQLDataEfeito(1, 7, d), 0);
    // max() returns one row even when no history matches, so the answer for "none" is a null field
    // and not an empty result.
    EXPECT_TRUE(q->FN("BDDATAEFEITOHAUM").IsNull());
}

TEST_F(CadColConDiaTest, TheSalaryFieldHoldsOnlyNumbersItAccepts) {
    TEdit_Numerico_Padrao_QEV ed(FHost.get());
    // The 8 digits are those before the comma: with two decimals the largest value is
    // 99.999.999,99, and 100000000, with nine, is refused.
    ed.SetDecimais(2);
    ed.SetDigitos(8);
    EXPECT_EQ(ed.Text(), "0,00");
    // With a comma present the dot only groups thousands, but the single dot of "1234.5" is taken
    // as the decimal sign. "1,005" has to round up to 1,01; held as a binary floating-point number
    // it would lie just below the half and could give 1,00. An empty text counts as zero.
    struct Caso {
        const char* Texto;
        bool Aceita;
        const char* Mostra;
        const char* DB;
    } casos[] = {
        {"1.234,56", true, "1.234,56", "1234.56"},
        {"1234.5", true, "1.234,50", "1234.5"},
        {"1,005", true, "1,01", "1.01"},
        {"99999999,99", true, "99.999.999,99", "99999999.99"},
        {"", true, "0,00", "0"},
        {"100000000", false, "", ""},
        {"-1", false, "", ""},
        {"abc", false, "", ""},
        {"1 or 1=1", false, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // Starting from 7 shows that a refused text leaves the old value in place and does not
        // reset it to zero.
        ed.SetValor(Currency(7));
        if (c.Aceita) {
            ed.SetText(c.Texto);
            EXPECT_EQ(ed.Text(), c.Mostra);
            // The database form has a dot, no grouping and no trailing zeros: 1.234,50 becomes
            // 1234.5.
            EXPECT_EQ(ed.GetValorDB(), c.DB);
        } else {
            EXPECT_THROW(ed.SetText(c.Texto), EConvertError);
            EXPECT_EQ(ed.Text(), "7,00");
        }
    }
    EXPECT_EQ(CurrToStr(ed.GetValorMaximo()), "99999999,99");
}
