// The calculation plan: the selects as written and run on the schema, the look-up of calculation
// types through the search edit's kind, and the three restores (with and without formulas,
// twice, a failing item, a failure after the delete leaving the plan as it was).
#include <gtest/gtest.h>

#include <memory>

#include "calc/uCalcItensDBMGR.h"
#include "calc/uCalcTipoDBMGR.h"
#include "calc/uKRH_BASE_TCALCITENS_PADRAODBMGR.h"
#include "calc/uKRH_BASE_TCALCVESP_PADRAODBMGR.h"
#include "calc/uKRH_BASE_TTIPOCALCAVULDBMGR.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uStatusProcesso.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Codigo_Search_CalcTipo.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {
// Flattens a query's result into one string so that a whole table compares in a single check:
// fields are joined with "|" and each row ends with ";". Two rows of two fields give "1|2;3|4;", a
// null field leaves nothing between its bars, and an empty result gives "". The text follows the
// order in which rows arrive, so a select that can return several rows needs an order by.
std::string PlanoLinhas(const std::string& prSql) {
    TSQLMGRDoPool q;
    q->CommandText(prSql, 0);
    std::string s;
    for (; !q->Eof(); q->Next()) {
        for (int i = 0; i < q->GetInstanceFactory()->FieldCount(); ++i)
            s += (i ? "|" : "") + q->GetInstanceFactory()->Fields(i).AsString();
        s += ";";
    }
    return s;
}
}  // namespace

// Gives each test the same small plan: three calculation types, default items and default mirrors
// for types 1 and 6, and empty KRH_BASE_TCALCITENS and KRH_BASE_TCALCVESP tables. The clearing is
// done before a test and not after it, so rows a test leaves behind do no harm to the next one
// here.
class PlanoCalculoTest : public DbTest {
protected:
    void SetUp() override {
        // The types are deleted last and inserted first, because the other rows carry their
        // BDCODCTP. The tests lean on details of this data: type 9 has no default item, type 1 is
        // the one with a BDCLAVER, and the doubled quotes store the texts Horas d'extra and
        // HE('50'), which a restore must carry over intact.
        test::Script({
            "delete from KRH_BASE_TCALCITENS", "delete from KRH_BASE_TCALCVESP", "delete from KRH_BASE_TCALCITENS_PADRAO",
            "delete from KRH_BASE_TCALCVESP_PADRAO", "delete from KRH_BASE_TTIPOCALCAVUL", "delete from KRH_BASE_TCALCTIPO",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP, BDCLAVER) values (1, 'Folha normal', '1.001')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (6, 'Férias')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (9, 'Rescisão')",
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP, BDDESCTCA) values (3, 1, 'PLR avulsa')",
            "insert into KRH_BASE_TCALCITENS_PADRAO values (1, 1, '1.001', 'Salário', 'SALARIO * 1', 0)",
            "insert into KRH_BASE_TCALCITENS_PADRAO values (1, 2, '1.002', 'Horas d''extra', 'HE(''50'')', 3)",
            "insert into KRH_BASE_TCALCITENS_PADRAO values (6, 1, '6.001', 'Férias', 'FER', 0)",
            "insert into KRH_BASE_TCALCVESP_PADRAO values (1, 1, 1, 100, 500, 'TRUE')",
            "insert into KRH_BASE_TCALCVESP_PADRAO values (1, 2, 1, 101, 501, 'FALSE')",
            "insert into KRH_BASE_TCALCVESP_PADRAO values (6, 1, 1, 100, 600, 'FALSE')",
        });
    }
    // Owner handed to the managers, which the tests create without deleting. As a fixture member
    // it outlives the test body that uses them.
    TComponent FDono;
};

// Compares the command texts character by character, double blanks included, and then checks
// record counts or fields, so a select must both read as expected and work on the real tables.
TEST_F(PlanoCalculoTest, SelectsAsWrittenRunOnTheSchema) {
    // The second argument picks the data module: false gives the query module, true the
    // registration module. The restore tests further down pass true.
    auto* tipo = TCalcTipoMGR::CreateMgr(&FDono, false);
    EXPECT_EQ(tipo->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(TCalcTipoMGR::CreateMgr(&FDono, true)->DataModuleName(), "dmRHCadastro");
    // No search edit stands above this manager, so the select has no filter and finds all three
    // seeded types.
    tipo->getConsultaCalcTipo();
    EXPECT_EQ(tipo->GetCommandText(), "select BDCODCTP, BDDESCTP from KRH_BASE_TCALCTIPO order by BDCODCTP");
    EXPECT_EQ(tipo->RecordCount(), 3);
    tipo->Select_LancamentoPensaoDep(1);
    EXPECT_EQ(tipo->GetCLAVER(), "1.001");

    // Owned by a manager owned by the search edit: the edit's kind decides.
    TEdit_Codigo_Search_CalcTipo edit;
    // The edit is the owner's owner here, so the manager has to look beyond its direct owner to
    // find the kind.
    TComponent meio(&edit);
    auto* pelaEdit = TCalcTipoMGR::CreateMgr(&meio, false);
    edit.SetTipoCalcTipo(tctIR);
    pelaEdit->getConsultaCalcTipo();
    EXPECT_EQ(pelaEdit->GetCommandText(),
              "select BDCODCTP, BDDESCTP from KRH_BASE_TCALCTIPO where  (BDCODCTP  = 1) or (BDCODCTP  = 8) or "
              "(BDCODCTP  = 6) or (BDCODCTP  = 5) or (BDCODCTP  = 7)  order by BDCODCTP");
    // Of the five codes in the filter only 1 and 6 are seeded, and type 9 is not among them, hence
    // two rows.
    EXPECT_EQ(pelaEdit->RecordCount(), 2);
    edit.SetTipoCalcTipo(tctNenhum);
    TEdit_Codigo_Search_CalcTipo nova;
    EXPECT_EQ(nova.GetTipoCalcTipo(), tctNenhum);
    // With tctNenhum the call leaves the earlier filtered select in place; it does not fall back
    // to the unfiltered one.
    const std::string antes = pelaEdit->GetCommandText();
    pelaEdit->getConsultaCalcTipo();
    EXPECT_EQ(pelaEdit->GetCommandText(), antes);

    // One item for each type, and only the item of type 6 has a BDCODTCA. The count of three below
    // therefore also proves that the left outer join keeps items without one.
    test::Script({"insert into KRH_BASE_TCALCITENS values (1, 1, '1.001', 'Salário', 'S', null)",
                  "insert into KRH_BASE_TCALCITENS values (6, 1, '6.001', 'Férias', 'F', 3)",
                  "insert into KRH_BASE_TCALCITENS values (9, 1, '9.001', 'Saldo', 'R', null)"});
    auto* itens = TCalcItensMGR::CreateMgr(&FDono, false);
    const std::string base =
        "select X.BDCODCTP, X.BDCODCIT, X.BDDESCCIT, X.BDCLASSCIT, X.BDFORMCIT, X.BDCODTCA, Y.BDDESCTP, Z.BDDESCTCA "
        "from KRH_BASE_TCALCITENS X join KRH_BASE_TCALCTIPO Y on (Y.BDCODCTP = X.BDCODCTP) left outer join "
        "KRH_BASE_TTIPOCALCAVUL Z on (Z.BDCODTCA = X.BDCODTCA) ";
    // An empty set means no filter on the type, not an empty result.
    itens->SelectConsultaCalcItens(TTipoCalculosRH{});
    EXPECT_EQ(itens->GetCommandText(), base + "order by X.BDCODCTP, X.BDCODCIT");
    EXPECT_EQ(itens->RecordCount(), 3);
    // The codes come out in ascending order although férias is written first, and tcalcTodos
    // neither adds a code nor lifts the filter. The item of type 9 drops out, which leaves two.
    itens->SelectConsultaCalcItens(TTipoCalculosRH{tcalcFerias, tcalcFolhaNormal, tcalcTodos});
    EXPECT_EQ(itens->GetCommandText(), base + " where X.BDCODCTP in (1, 6) order by X.BDCODCTP, X.BDCODCIT");
    EXPECT_EQ(itens->RecordCount(), 2);
    EXPECT_EQ(itens->GetDESCTP(), "Folha normal");

    auto* avul = TKRH_BASE_TTIPOCALCAVULMGR::CreateMgr(&FDono, false);
    // The condition is given in lower case and without a table alias, and reaches the select as
    // X.BDCODTCA = 3.
    avul->Select_Calculo_Geral("bdcodtca = 3");
    EXPECT_EQ(avul->GetCommandText(), "select X.*, Y.BDCLAVER from KRH_BASE_TTIPOCALCAVUL X join KRH_BASE_TCALCTIPO Y on "
                                      "(Y.BDCODCTP = X.BDCODCTP) where X.BDCODTCA = 3");
    EXPECT_EQ(avul->GetCLAVER(), "1.001");
    // A zero code drops the where clause. This select does not join the type table that supplies
    // BDCLAVER, and GetCLAVER then answers an empty text instead of failing.
    avul->Select_Edit(0);
    EXPECT_EQ(avul->GetCommandText(), "select * from KRH_BASE_TTIPOCALCAVUL");
    EXPECT_EQ(avul->GetCLAVER(), "");
    avul->Select_ProcessoLancamentoFA(3);
    EXPECT_EQ(avul->GetCLAVER(), "1.001");
    avul->Select_Consulta();
    EXPECT_EQ(avul->FN("BDDESCTP").AsString(), "Folha normal");

    auto* ip = TKRH_BASE_TCALCITENS_PADRAOMGR::CreateMgrFirst0(&FDono, false);
    EXPECT_EQ(ip->GetTypePost(), tpFirst0);
    ip->Select_Consulta(6);
    EXPECT_EQ(ip->GetCommandText(), "select X.*, Y.BDDESCTP from KRH_BASE_TCALCITENS_PADRAO X join KRH_BASE_TCALCTIPO Y "
                                    "on (Y.BDCODCTP = X.BDCODCTP) where X.BDCODCTP = 6");
    EXPECT_EQ(ip->RecordCount(), 1);
    // A zero item code adds no condition, so both default items of type 1 are found.
    ip->Select_Edit(1, 0);
    EXPECT_EQ(ip->RecordCount(), 2);

    auto* vp = TKRH_BASE_TCALCVESP_PADRAOMGR::CreateMgr(&FDono, false);
    // Only code 100 gets a description, while the mirror's other code, 500, has none. The row must
    // still come back, with BDVERBAESPELHO null, so the look-up of descriptions may not drop
    // mirrors.
    test::Script({"insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDDESCVERPD) values (100, 200001, 'Base')"});
    // The zero in the middle skips the item condition. Code 100 occurs in the mirrors of types 1
    // and 6, and the type condition leaves one of them.
    vp->Select_Consulta(1, 0, 100);
    EXPECT_NE(vp->GetCommandText().find(" where X.BDCODCTP = 1 and X.BDCODVER = 100"), std::string::npos);
    EXPECT_EQ(vp->RecordCount(), 1);
    EXPECT_EQ(vp->FN("BDVERBABASE").AsString(), "Base");
    EXPECT_TRUE(vp->FN("BDVERBAESPELHO").IsNull());
    vp->Select_Edit(1, 2, 0, 101);
    EXPECT_EQ(vp->GetCommandText(),
              "select * from KRH_BASE_TCALCVESP_PADRAO where BDCODCTP = 1 and BDCODCIT = 2 and BDCODVER = 101");
    EXPECT_EQ(vp->RecordCount(), 1);
}

// This restore merges: it updates items that exist, inserts those that are missing and leaves
// alone items that the defaults do not know, such as item 9.
TEST_F(PlanoCalculoTest, RestauraCalcItensWithAndWithoutFormulas) {
    test::Script({"insert into KRH_BASE_TCALCITENS values (1, 1, 'x', 'velho', 'MINHA FORMULA', null)",
                  "insert into KRH_BASE_TCALCITENS values (1, 9, 'y', 'do cliente', 'Z', null)"});
    auto* ip = TKRH_BASE_TCALCITENS_PADRAOMGR::CreateMgr(&FDono, true);
    // Without formulas: an existing item keeps its formula, a new one gets none.
    EXPECT_TRUE(ip->RestauraCalcItens(1, "", 0));
    // Item 1 takes the default classification and description in place of 'x' and 'velho'. The
    // last column shows how BDCODTCA travels: the default's 3 is copied to item 2, while the 0 of
    // item 1 ends up empty in the plan.
    EXPECT_EQ(PlanoLinhas("select * from KRH_BASE_TCALCITENS order by 1, 2"),
              "1|1|1.001|Salário|MINHA FORMULA|;1|2|1.002|Horas d'extra||3;1|9|y|do cliente|Z|;");
    // With formulas, twice: the same plan (an apostrophe in a formula restored unchanged).
    for (int i = 0; i < 2; ++i) {
        // The second argument narrows the restore to some items. Item 2 is restored alone and then
        // again together with item 1, so rows that already exist must be updated, not inserted a
        // second time.
        EXPECT_TRUE(ip->RestauraCalcItens(1, "BDCODCIT = 2", 1));
        EXPECT_TRUE(ip->RestauraCalcItens(1, "BDCODCIT in (1, 2)", 1));
    }
    EXPECT_EQ(PlanoLinhas("select * from KRH_BASE_TCALCITENS order by 1, 2"),
              "1|1|1.001|Salário|SALARIO * 1|;1|2|1.002|Horas d'extra|HE('50')|3;1|9|y|do cliente|Z|;");
    EXPECT_FALSE(ip->RestauraCalcItens(9, "", 1));   // nothing to restore
}

TEST_F(PlanoCalculoTest, RestauraCalcItensAnswersFalseWhenAnyItemFailed) {
    // The first item fails (its classification does not fit the plan's column), the last succeeds.
    test::Script({"update KRH_BASE_TCALCITENS_PADRAO set BDCLASSCIT = null where BDCODCTP = 1 and BDCODCIT = 2",
                  "ALTER TABLE KRH_BASE_TCALCITENS ADD CONSTRAINT CK_TESTE_CLASS CHECK (BDCLASSCIT <> '1.001')"});
    // Empties the record of dialogs so that the count below covers this restore alone.
    LimpaDialogosRegistrados();
    auto* ip = TKRH_BASE_TCALCITENS_PADRAOMGR::CreateMgr(&FDono, true);
    // The success of the last item must not overwrite the failure of an earlier one.
    EXPECT_FALSE(ip->RestauraCalcItens(1, "", 1));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    // Only the start of the message is compared, as rfind with position 0 matches at the beginning
    // or not at all.
    EXPECT_EQ(DialogosRegistrados()[0].Texto.rfind("Problemas com a restauração do item de cálculo 1:\r", 0), 0u);
    // Item 2 is stored although item 1 failed before it, so one failing item neither stops nor
    // undoes the others.
    EXPECT_EQ(PlanoLinhas("select BDCODCIT from KRH_BASE_TCALCITENS"), "2;");
    // SetUp clears rows but not constraints; left in place, this one would make later restores of
    // item 1 fail.
    test::Script({"ALTER TABLE KRH_BASE_TCALCITENS DROP CONSTRAINT CK_TESTE_CLASS"});
}

TEST_F(PlanoCalculoTest, RestauraEspelhosTipoCalculoReplacesItemsAndTheirMirrorsInOneTransaction) {
    // Item 7 and its mirror are unknown to the defaults and must disappear, while type 9 is not in
    // the requested set and must stay.
    test::Script({"insert into KRH_BASE_TCALCITENS values (1, 1, 'x', 'velho', 'V', null)",
                  "insert into KRH_BASE_TCALCITENS values (1, 7, 'y', 'do cliente', 'Z', null)",
                  "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODCVE, BDCODVER, BDCODVERCVE) values (1, 1, 1, 100, 500)",
                  "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODCVE, BDCODVER, BDCODVERCVE) values (1, 7, 1, 300, 700)",
                  "insert into KRH_BASE_TCALCITENS values (9, 1, 'r', 'rescisão', 'R', null)"});
    auto* vp = TKRH_BASE_TCALCVESP_PADRAOMGR::CreateMgr(&FDono, true);
    for (int i = 0; i < 2; ++i) vp->RestauraEspelhosTipoCalculo({1});
    // Unlike RestauraCalcItens, this restore deletes the type's items first, so item 7 is gone.
    // The second run in the loop gives the same rows.
    EXPECT_EQ(PlanoLinhas("select BDCODCTP, BDCODCIT, BDDESCCIT from KRH_BASE_TCALCITENS order by 1, 2"),
              "1|1|Salário;1|2|Horas d'extra;9|1|rescisão;");
    EXPECT_EQ(PlanoLinhas("select BDCODCTP, BDCODCIT, BDCODCVE, BDCODVER, BDCODVERCVE from KRH_BASE_TCALCVESP order by 1, 2"),
              "1|1|1|100|500;1|2|1|101|501;");
    // A failure after the delete leaves the plan as it was.
    test::Script({"update KRH_BASE_TCALCVESP_PADRAO set BDCODVER = null where BDCODCTP = 6"});
    const std::string antes = PlanoLinhas("select * from KRH_BASE_TCALCITENS order by 1, 2");
    EXPECT_THROW(vp->RestauraEspelhosTipoCalculo({}), Exception);
    EXPECT_EQ(PlanoLinhas("select * from KRH_BASE_TCALCITENS order by 1, 2"), antes);
}

TEST_F(PlanoCalculoTest, RestauraSomenteEspelhosNaoExistentesAddsOnlyWhatIsMissing) {
    // Item 1 of type 1 exists under another code; the mirror 101->501 already exists.
    test::Script({"insert into KRH_BASE_TCALCITENS values (1, 5, '1.001', 'SALÁRIO', 'S', null)",
                  "insert into KRH_BASE_TCALCITENS values (1, 6, '1.002', 'Outro', 'O', null)",
                  "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODCVE, BDCODVER, BDCODVERCVE) values (1, 6, 1, 101, 501)"});
    auto* vp = TKRH_BASE_TCALCVESP_PADRAOMGR::CreateMgr(&FDono, true);
    TfrStatusProcesso status;
    for (int i = 0; i < 2; ++i) {
        vp->RestauraSomenteEspelhosNaoExistentes({1, 6}, &status);
        // The second pass adds no row yet reports the same three steps, so progress counts what is
        // examined and not what is inserted.
        EXPECT_EQ(status.MaxPrimario(), 3);
        EXPECT_EQ(status.PosPrimario(), 3);
    }
    // Items 5 and 6 keep their own descriptions and formulas. The one new item is that of type 6,
    // which arrives with its default formula.
    EXPECT_EQ(PlanoLinhas("select BDCODCTP, BDCODCIT, BDCLASSCIT, BDDESCCIT, BDFORMCIT from KRH_BASE_TCALCITENS order by 1, 2"),
              "1|5|1.001|SALÁRIO|S;1|6|1.002|Outro|O;6|1|6.001|Férias|FER;");
    EXPECT_EQ(PlanoLinhas("select BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE, BDFORMULABASECVE from KRH_BASE_TCALCVESP "
                          "order by 1, 2, 3"),
              "1|5|100|500|TRUE;1|6|101|501|FALSE;6|1|100|600|FALSE;");
}
