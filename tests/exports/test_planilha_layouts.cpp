// The pay-entry sheet layouts: the header tags of an exported sheet, and the registration a
// returned sheet is matched to (by its layout tag, or by the number of its column titles).
#include <gtest/gtest.h>

#include <memory>

#include "exports/accounting/uPlanoLPlaLanc.h"
#include "framework/Classes.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Small sheets are built in memory, one string per line, and handed to the code that reads their
// header tags and picks a registration for them. The tag checks need no database: they show that
// reading a tag also cuts it from the caller's text. The registration checks run on rows seeded
// once for the suite, where employer 1 has two registrations to choose between and employer 2 has
// one. Layout codes equal their column counts there, so a selected code also tells how many
// columns were matched.
TStringList Planilha(const std::vector<std::string>& prLinhas) {
    TStringList l;
    for (const std::string& s : prLinhas) l.Add(s);
    return l;
}

class PlanilhaLayoutsTest : public DbTest {
protected:
    // This static function hides the one of DbTest, so the base set-up has to be called
    // explicitly, before the rows are inserted.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Of the item codes added below, only 901 gets a description in KRH_BASE_TVERBAS.
        std::vector<std::string> s = {
            "insert into KRH_BASE_TPLANO_LPL (BDCODPLPL, BDDESCPLPL) values (3, 'Três colunas')",
            "insert into KRH_BASE_TPLANO_LPL (BDCODPLPL, BDDESCPLPL) values (5, 'Cinco colunas')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (901, 'Horas extras', '0.006.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 200001, 0)",
            "insert into KRH_EMP_BASE_EXPPLANLANC (BDCODEMP, BDREFEXP, BDCODPLPL) values (1, 202401, 3)",
            "insert into KRH_EMP_BASE_EXPPLANLANC (BDCODEMP, BDREFEXP, BDCODPLPL) values (1, 202402, 5)",
            "insert into KRH_EMP_BASE_EXPPLANLANC (BDCODEMP, BDREFEXP, BDCODPLPL) values (2, 202401, 3)",
        };
        for (int i = 1; i <= 3; ++i)
            s.push_back("insert into KRH_BASE_TPLANO_LPL_ITEM (BDCODPLPL, BDCODVER, BDDESCCOL) values (3, " +
                        std::to_string(900 + i) + ", 'C" + std::to_string(i) + "')");
        for (int i = 1; i <= 5; ++i)
            s.push_back("insert into KRH_BASE_TPLANO_LPL_ITEM (BDCODPLPL, BDCODVER, BDDESCCOL) values (5, " +
                        std::to_string(900 + i) + ", 'C" + std::to_string(i) + "')");
        Script(s);
    }
};

}  // namespace

TEST(PlanilhaTags, LayoutColumnsAndContract) {
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        int Layout;
        std::vector<std::string> Depois;
    };
    // The cut runs from the tag to the end of its line, so "resto" goes too. A tag without digits
    // is cut as well, but the search goes on to the next line, where 7 is found.
    const Caso casos[] = {
        {"tag with a semicolon", {"Folha;Layout:#15;resto", "a;b"}, 15, {"Folha;", "a;b"}},
        {"letters first, then 7", {"x Layout:#abc;", "y Layout:#7"}, 7, {"x ", "y "}},
        {"none", {"a;b", "c"}, 0, {"a;b", "c"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TStringList l = Planilha(c.Linhas);
        EXPECT_EQ(TExpPlanLancamentoMGR::GetCodigoLayout(&l), c.Layout);
        std::vector<std::string> depois;
        for (int i = 0; i < l.Count(); ++i) depois.push_back(l[i]);
        EXPECT_EQ(depois, c.Depois);
    }
    EXPECT_EQ(TExpPlanLancamentoMGR::GetCodigoLayout(nullptr), 0);
    TStringList semTag = Planilha({"a;b"});
    EXPECT_EQ(TExpPlanLancamentoMGR::GetQtdColunasAdicionais(&semTag), 2);
    // The first tag gives the number, 4; the second is ignored but still removed from its line.
    TStringList comTag = Planilha({"Qtd Colunas Auxiliares:#4;", "Qtd Colunas Auxiliares:#9"});
    EXPECT_EQ(TExpPlanLancamentoMGR::GetQtdColunasAdicionais(&comTag), 4);
    EXPECT_EQ(comTag[1], "");
    // The function changes its argument, so it needs a string variable. The space before the tag
    // stays.
    std::string texto = "Planilha CodContInterm:#12;x";
    EXPECT_EQ(TExpPlanLancamentoMGR::GetCodigoContratoIntermitente(texto), 12);
    EXPECT_EQ(texto, "Planilha ");
    std::string semContrato = "Planilha";
    EXPECT_EQ(TExpPlanLancamentoMGR::GetCodigoContratoIntermitente(semContrato), 0);
    EXPECT_EQ(semContrato, "Planilha");
}

TEST_F(PlanilhaLayoutsTest, RegistrationOfAReturnedSheet) {
    std::unique_ptr<TExpPlanLancamentoMGR> m(TExpPlanLancamentoMGR::CreateMgr(nullptr, false));
    // By the tag: the registration of an earlier month counts.
    TStringList comTag = Planilha({"Layout:#3;", "x", "a;b;c"});
    EXPECT_TRUE(m->SelectLayoutRefEmpresa(1, 202403, &comTag, 0));
    EXPECT_EQ(m->FN("BDREFEXP").AsInteger(), 202401);
    // Both registrations of employer 1 are later than 202312, so there is nothing to find even
    // with 3 as the last argument.
    EXPECT_FALSE(m->SelectLayoutRefEmpresa(1, 202312, &comTag, 3));
    // By the titles: 7 non-empty titles match the layout of 5 columns.
    TStringList titulos = Planilha({"cab", "x", "Cod;Nome;C1;C2;;C3;C4;C5;"});
    ASSERT_TRUE(m->SelectLayoutRefEmpresa(1, 202403, &titulos, 0));
    EXPECT_EQ(m->FN("BDCODPLPL").AsInteger(), 5);
    TStringList nenhum = Planilha({"cab", "x", "Cod;Nome;C1"});
    EXPECT_FALSE(m->SelectLayoutRefEmpresa(1, 202403, &nenhum, 0));
    // After a failed match the manager stands on no row, not on the layout 5 found just before.
    EXPECT_TRUE(m->Eof());
    // One registration: it stands, whatever the sheet.
    EXPECT_TRUE(m->SelectLayoutRefEmpresa(2, 202403, &nenhum, 0));
    EXPECT_EQ(m->FN("BDCODPLPL").AsInteger(), 3);

    std::unique_ptr<TPlanoLPlaLanc_ItemMGR> itens(TPlanoLPlaLanc_ItemMGR::CreateMgr(nullptr, false));
    // The object is never read, but it needs a name: a temporary would be destroyed before
    // SelectConsulta runs.
    Competencia c(202401);
    itens->SelectConsulta(3);
    // Items 902 and 903 have no description row and must still be listed.
    ASSERT_EQ(itens->RecordCount(), 3);
    EXPECT_EQ(itens->FN("BDDESCVER").AsString() + "|" + itens->FN("BDCLAVER").AsString(), "Horas extras|0.006.0.001");
    std::unique_ptr<TPlanoLPlaLancMGR> planos(TPlanoLPlaLancMGR::CreateMgr(nullptr, false));
    // Code 0 belongs to no layout and gives an empty result, not an error.
    planos->Select_Edit(0);
    EXPECT_TRUE(planos->Eof());
    planos->Select_Edit(5);
    EXPECT_EQ(planos->FN("BDDESCPLPL").AsString(), "Cinco colunas");
}
