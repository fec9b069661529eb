// The benefit selects of the payroll calculation: itineraries and meal plans in force at a month
// with their values, supplementary-pension contributions, health-plan fees and co-payments and the
// age bands a company applies; and the screens' writes of those tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/DateUtils.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uItiColDBMGR.h"
#include "unions_benefits/uItinerarioDBMGR.h"
#include "unions_benefits/uKRHF_BASE_TCONVREFEICAODBMGR.h"
#include "unions_benefits/uKRHF_BASE_TCONVREFEICAO_REFDBMGR.h"
#include "unions_benefits/uKRH_BASE_TCADPREVCOMPDBMGR.h"
#include "unions_benefits/ukrhf_base_titinerario_refDBMGR.h"
#include "unions_benefits/uKRHF_EMP_TCONVREFCOLDBMGR.h"
#include "unions_benefits/uKRHM_EMP_COPAR_DEPDBMGR.h"
#include "unions_benefits/uKRH_BASE_FAIXAS_CONVENIOSDBMGR.h"
#include "unions_benefits/uKRH_EMP_TLANCPREVCOMPDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Walks the whole dataset and turns every row into one text, so a test can compare rows, their
// order and their count in one assertion. It starts with First, so it can be called wherever the
// cursor stands, and it leaves the cursor at the end: a caller that reads fields afterwards must
// call First again.
std::vector<std::string> Linhas(TDAOFactory* m, const std::vector<std::string>& prCampos) {
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        // The bar goes in only once the text holds something, so a blank field in the middle shows
        // as two bars, as in 1||310,25. Numbers come through AsString with a decimal comma, which
        // is why 4.8 in a script is expected as 4,8.
        for (const auto& c : prCampos) l += (l.empty() ? "" : "|") + m->FN(c).AsString();
        v.push_back(l);
    }
    return v;
}

}  // namespace

// Fixture with three contracts: employees 1 and 2 of company 1 and employee 1 of company 2. The
// repeated employee number makes a select that forgets the company pick up a foreign row.
class BeneficiosTest : public DbTest {
protected:
    void SetUp() override {
        // The admission dates precede every month the tests ask for, so no contract is too new for
        // a calculation month.
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2020')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '01/10/2020')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (2, 1, 0, '01/10/2020')"});
    }
    void TearDown() override {
        // Recorders are local to the test bodies and out of scope by now, so no observer may stay
        // registered for the next test.
        SetObservadorSQL(nullptr);
        // The list covers the permanent tables of all the tests together. A test that fills
        // another table must add it here, or its rows will still be there for the tests that
        // follow.
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRHF_EMP_TITICOL", "delete from KRHF_BASE_TITINERARIOS",
                "delete from KRHF_BASE_TITINERARIO_REF", "delete from KRHF_EMP_TCONVREFCOL",
                "delete from KRHF_BASE_TCONVREFEICAO", "delete from KRHF_BASE_TCONVREFEICAO_REF",
                "delete from KRH_EMP_TLANCPREVCOMP", "delete from KRH_BASE_TCADPREVCOMP",
                "delete from KRHM_EMP_COPAR_COL", "delete from KRHM_EMP_COPAR_DEP",
                "delete from KRH_BASE_CONVENIO_OPERADORAS", "delete from KRH_BASE_TCONVSAUDE",
                "delete from KRH_BASE_FAIXAS_CONVENIOS", "delete from KRHF_BASE_TEMPVINC"});
    }
};

// One manager writes and browses the employees' itineraries, a second one runs the calculation's
// select. Rows are posted first because the later month cases depend on exactly what remains after
// the delete.
TEST_F(BeneficiosTest, ItinerariesInForceWithTheFareOfTheMonth) {
    // Employee 1 uses itinerary 10 from Jan/2024 and itinerary 11 from Jun/2024; the fare of 10
    // rises in May; itinerary 11 has only the catalogue's fare.
    Script({"insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (10, 'Linha 10', 4.0)",
            "insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (11, 'Linha 11', 5.5)",
            "insert into KRHF_BASE_TITINERARIO_REF (BDCODITI, BDREFERENCIA, BDVALITI) values (10, 202401, 4.4)",
            "insert into KRHF_BASE_TITINERARIO_REF (BDCODITI, BDREFERENCIA, BDVALITI) values (10, 202405, 4.8)"});
    TComponent owner;
    TItiColMGR* i = TItiColMGR::CreateMgr(&owner, true);
    SQLGravado sql;
    // The fifth and sixth arguments are weekday and quantity, both 2 here; the next call, with 3
    // and 2, tells them apart. The matching list holds neither quantity nor card, so posting the
    // same itinerary, weekday, month and time again changes the row and adds none.
    i->PostItiCol(1, 1, 202401, 10, 2, 2, "07:30", "123");
    EXPECT_EQ(sql.Ultimo(), "update or insert into KRHF_EMP_TITICOL(BDCODEMP,BDCODCOL,BDREFITF,BDCODITI,BDDIASEMITF,"
                            "BDHORARIOITF,BDQTDITF,BDCARTAOVT) values (1,1,202401,10,2,'07:30:00',2,'123') matching "
                            "(BDCODITI,BDCODEMP,BDCODCOL,BDDIASEMITF,BDREFITF,BDHORARIOITF) ");
    i->PostItiCol(1, 1, 202401, 10, 3, 2, "07:30", "123");
    // From June employee 1 has only itinerary 11. A newer month replaces the employee's whole
    // earlier set, so itinerary 10 must be gone from his rows in July. The apostrophe in the card
    // number must come back unchanged below.
    i->PostItiCol(1, 1, 202406, 11, 2, 4, "17:00", "O'Hara");
    i->PostItiCol(1, 2, 202401, 10, 2, 1, "08:00", "");
    // A blank before a one-digit hour is found as a zero.
    i->PostItiCol(1, 2, 202401, 10, 3, 1, "08:00", "");
    i->Select_Status(1, 2, 202401, 10, 3, " 8:00");
    EXPECT_EQ(sql.Ultimo(), "select * from KRHF_EMP_TITICOL where BDCODEMP = 1 and BDCODCOL = 2 and BDREFITF = 202401 "
                            "and BDCODITI = 10 and BDDIASEMITF = 3 and BDHORARIOITF = '08:00:00'");
    ASSERT_EQ(i->RecordCount(), 1);
    EXPECT_EQ(i->GetHORARIOITF_Str(), "08:00:00");
    // Removes only weekday 3, so employee 2 keeps the single weekday 2 row that the following
    // count and the month cases rely on.
    i->DeleteItiCol(1, 2, 202401, 10, 3, "08:00");
    i->Select_Navegacao(1, 2);
    EXPECT_EQ(i->RecordCount(), 1);
    i->Select_Grid(1, 1, 202406, 11);
    EXPECT_EQ(i->GetCARTAOVT(), "O'Hara");

    TItiColMGR* c = TItiColMGR::CreateMgrFirst0(&owner, false);
    EXPECT_EQ(c->GetTypePost(), tpFirst0);
    // The filters come without a table alias and the manager puts ITICOL in front of them. The
    // month 202404 does not appear in the statement although the rows depend on it, so comparing
    // the text alone cannot show a wrong month; the row checks do that.
    c->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1", 202404);
    EXPECT_EQ(sql.Ultimo(), "select ITICOL.BDCODEMP,ITICOL.BDCODCOL,ITICOL.BDCODITI,ITICOL.BDDIASEMITF,"
                            "ITICOL.BDREFITF,ITICOL.BDHORARIOITF,ITICOL.BDQTDITF,ITI.BDVALITI from VW_KRHF_EMP_TITICOL "
                            "ITICOL left outer join VW_KRHF_BASE_TITINERARIOS_REF ITI on (ITICOL.BDCODITI = "
                            "ITI.BDCODITI)  where ITICOL.BDCODEMP = 1 and ITICOL.BDCODCOL = 1 order by "
                            "ITICOL.BDCODEMP, ITICOL.BDCODCOL");
    EXPECT_EQ(Linhas(c, {"BDCODITI", "BDDIASEMITF", "BDQTDITF"}), (std::vector<std::string>{"10|2|2", "10|3|2"}));
    // Linhas left the cursor at the end. The fare is 4.4 because the January entry goes before the
    // catalogue's 4.0, and the 4.8 starts only in May.
    c->First();
    EXPECT_DOUBLE_EQ(c->GetVALITI(), 4.4);
    struct Caso {
        int Ref;
        std::vector<std::string> Linhas;
    };
    // December 2023 precedes every posting and gives nothing. In May the fare is 4.8, with two
    // weekday rows for employee 1 and one for employee 2. In July employee 1 is on itinerary 11,
    // which has no monthly fare and takes 5.5 from the catalogue, while employee 2 still has his
    // January set.
    for (const Caso& k : std::vector<Caso>{{202312, {}},
                                          {202405, {"1|10|4,8", "1|10|4,8", "2|10|4,8"}},
                                          {202407, {"1|11|5,5", "2|10|4,8"}}}) {
        SCOPED_TRACE(k.Ref);
        c->Select_Calculo("BDCODEMP = 1", "", k.Ref);
        EXPECT_EQ(Linhas(c, {"BDCODCOL", "BDCODITI", "BDVALITI"}), k.Linhas);
    }
    // The selection table belongs to the connection of the manager that reads it.
    c->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 2)");
    // With no company filter the employee filter opens the where clause. Only its leading column
    // gets the alias; the T.BDCODCOL inside the subselect must stay as it is. The one row is
    // employee 2's weekday 2.
    c->Select_Calculo("", "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = "
                      "'EDCOL')", 202405);
    EXPECT_NE(c->GetCommandText().find(" where ITICOL.BDCODCOL in (select T.BDCODCOL"), std::string::npos);
    EXPECT_EQ(c->RecordCount(), 1);
    // TearDown does not empty this table, so the test removes its own row.
    c->ExecSQL("delete from TEMP_FILTRO_COLCON_REL");
    // The beneficiaries of the month: one row per employee and itinerary with the month's fare.
    for (TSituacaoFuncionario sit : {tcTodosFuncionarios, tcSomenteAtivos}) {
        SCOPED_TRACE(int(sit));
        // The company filter is accepted in lower case here. Both situations must return the same
        // two rows, as both employees count as active in July.
        i->Select_BeneficioVT("bdcodemp = 1", "", "x", "y", "z", sit, 202407);
        EXPECT_EQ(i->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDCODITI");
        EXPECT_EQ(Linhas(i, {"BDCODCOL", "BDCODITI", "BDVALITI"}), (std::vector<std::string>{"1|11|5,5", "2|10|4,8"}));
    }
    // Without the calculation's column, no fare.
    i->Select_Navegacao(1, 1);
    EXPECT_DOUBLE_EQ(i->GetVALITI(), 0.0);
}

// Posts meal plans per weekday, then reads them for several months through the calculation's
// manager. The price follows the month asked, not the month in which the employee's plan was
// posted.
TEST_F(BeneficiosTest, MealPlanOfTheMonthWithItsUnitValue) {
    Script({"insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (1, 'Refeição', 20)",
            "insert into KRHF_BASE_TCONVREFEICAO_REF (BDCODCONVREF, BDREF, BDVALUNI) values (1, 202403, 25)"});
    TComponent owner;
    TKRHF_EMP_TCONVREFCOLMGR* m = TKRHF_EMP_TCONVREFCOLMGR::CreateMgr(&owner, true);
    SQLGravado sql;
    // Weekday comes before quantity: this is weekday 2 with one meal. As with the itineraries, the
    // quantity is outside the matching list, so a second post with the same key updates it.
    m->PostConvRefCol(1, 1, 202401, 1, 2, 1);
    EXPECT_EQ(sql.Ultimo(), "Update or insert into KRHF_EMP_TCONVREFCOL(BDCODEMP,BDCODCOL,BDREFCONVREF,BDCODCONVREF,"
                            "BDDIASEMCONVREF,BDQTDCONVREF) values (1,1,202401,1,2,1) matching (BDCODCONVREF,BDCODEMP,"
                            "BDCODCOL,BDDIASEMCONVREF,BDREFCONVREF) ");
    m->PostConvRefCol(1, 1, 202406, 1, 2, 2);
    m->PostConvRefCol(1, 1, 202406, 1, 3, 2);
    // Employee 2's only plan starts after the months asked.
    m->PostConvRefCol(1, 2, 202409, 1, 4, 3);
    // Same employee number in company 2, with a quantity of 9 that no other row has. It must stay
    // out of the company 1 cases and is the row expected at the end.
    m->PostConvRefCol(2, 1, 202401, 1, 4, 9);
    m->Select_Grid(1, 1, 202406, 1);
    EXPECT_EQ(sql.Ultimo(), "Select * from KRHF_EMP_TCONVREFCOL where BDCODEMP = 1 and BDCODCOL = 1 and BDCODCONVREF = "
                            "1 and BDREFCONVREF = 202406 order by BDDIASEMCONVREF");
    EXPECT_EQ(m->RecordCount(), 2);
    m->DeleteConvRefCol(1, 1, 202406, 1, 3);
    m->Select_Status(1, 1, 202406, 1, 3);
    EXPECT_TRUE(m->IsEmpty());
    // Puts back the row just deleted, because the June case below expects both weekdays for
    // employee 1.
    m->PostConvRefCol(1, 1, 202406, 1, 3, 2);

    TKRHF_EMP_TCONVREFCOLMGR* c = TKRHF_EMP_TCONVREFCOLMGR::CreateMgrFirst0(&owner, false);
    struct Caso {
        int Ref;
        std::vector<std::string> Linhas;
    };
    // The unit value is the catalogue's 20 in January and 25 from March on. Employee 1 changes to
    // his June set in June. Employee 2 has nothing up to the month asked, and his September row is
    // returned all the same, priced at the month asked: 20 in January, 25 in April.
    for (const Caso& k : std::vector<Caso>{{202401, {"1|202401|2|1|20", "2|202409|4|3|20"}},
                                          {202404, {"1|202401|2|1|25", "2|202409|4|3|25"}},
                                          {202406, {"1|202406|2|2|25", "1|202406|3|2|25", "2|202409|4|3|25"}}}) {
        SCOPED_TRACE(k.Ref);
        c->Select_Calculo("BDCODEMP = 1", "", k.Ref);
        // Fixes the order of the rows by employee and weekday, so that the comparison does not
        // depend on the order the select returns.
        c->SetIndexFieldNamesProperty("BDCODCOL;BDDIASEMCONVREF");
        EXPECT_EQ(Linhas(c, {"BDCODCOL", "BDREFCONVREF", "BDDIASEMCONVREF", "BDQTDCONVREF", "BDVALUNI"}), k.Linhas);
    }
    c->Select_Calculo("BDCODEMP = 2", "BDCODCOL = 1", 202406);
    EXPECT_NE(c->GetCommandText().find(" where CONVCOL.BDCODEMP = 2 and CONVCOL.BDCODCOL = 1"), std::string::npos);
    EXPECT_EQ(c->GetQTDCONVREF(), 9);
}

// Contributions have a start month and an end month, where 0 means no end. The test checks how a
// write replaces a row, then which rows a month takes.
TEST_F(BeneficiosTest, PensionContributionsOfTheMonth) {
    // The two funds differ in BDNATPREV because the calculation's join drops funds with the value
    // 2; contributions to fund 4 must never reach it.
    Script({"insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCPREV, BDNATPREV) values (3, 'Fundo', 1)",
            "insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCPREV, BDNATPREV) values (4, 'Fora', 2)"});
    TComponent owner;
    TKRH_EMP_TLANCPREVCOMPMGR* m = TKRH_EMP_TLANCPREVCOMPMGR::CreateMgr(&owner, true);
    SQLGravado sql;
    // The arguments after the fund are start month, end month, monthly value and thirteenth-salary
    // value. A row is replaced by company, employee and start month, whatever its fund.
    m->DeleteInsertTabela(1, 1, 3, 202301, 0, Currency(100.5), Currency(50));
    EXPECT_EQ(sql.Textos().size(), 0u);   // one script, not two statements of the manager
    m->DeleteInsertTabela(1, 1, 3, 202401, 202403, Currency(200), Currency(0));
    m->DeleteInsertTabela(1, 1, 4, 202301, 0, Currency(999), Currency(999));   // replaces the first row
    // Takes the 202301 row back from fund 4, again by its start month. With the row of 202401 that
    // makes the two rows counted below, instead of four for the four writes.
    m->DeleteInsertTabela(1, 1, 3, 202301, 0, Currency(100.5), Currency(50));
    m->DeleteInsertTabela(1, 2, 4, 202301, 0, Currency(7), Currency(7));
    m->DeleteInsertTabela(2, 1, 3, 202301, 0, Currency(33), Currency(0));
    m->Select_Edit(1, 1, 0);
    EXPECT_EQ(m->RecordCount(), 2);
    // Fund 1 only deletes.
    m->DeleteInsertTabela(1, 2, 1, 202301, 0, Currency(1), Currency(1));
    m->Select_Edit(1, 2, 0);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(m->SelectCodCadPrevComp(1, 1), 3);
    EXPECT_EQ(m->SelectCodCadPrevComp(1, 2), 0);

    TKRH_EMP_TLANCPREVCOMPMGR* c = TKRH_EMP_TLANCPREVCOMPMGR::CreateMgrFirst0(&owner, false);
    // February 2024 takes both rows of employee 1: the one from 202301 has end 0, and the one from
    // 202401 runs to 202403.
    c->Select_Calc("BDCODEMP = 1", "BDCODCOL = 1", 202402);
    EXPECT_EQ(sql.Ultimo(), "select LANPREV.BDCODEMP, LANPREV.BDCODCOL, LANPREV.BDREFINI, LANPREV.BDREFFIN, "
                            "LANPREV.BDCODCADPREV,COALESCE(LANPREV.BDVALMENSAL,0) BDVALMENSAL, "
                            "COALESCE(LANPREV.BDVAL13SAL,0) BDVAL13SAL, CADPREV.BDNATPREV from KRH_EMP_TLANCPREVCOMP "
                            "LANPREV join KRH_BASE_TCADPREVCOMP CADPREV on (LANPREV.BDCODCADPREV = CADPREV.BDCODCADPREV "
                            "and CADPREV.BDNATPREV <> 2)  where LANPREV.BDCODEMP = 1 and LANPREV.BDCODCOL = 1 and  "
                            "LANPREV.BDREFINI <= 202402 and  ((COALESCE(LANPREV.BDREFFIN,0) >= 202402) or "
                            "(COALESCE(LANPREV.BDREFFIN,0) = 0))  order by LANPREV.BDCODEMP, LANPREV.BDCODCOL, "
                            "LANPREV.BDCODCADPREV ");
    std::vector<std::string> wLinhas = Linhas(c, {"BDREFINI", "BDVALMENSAL"});
    // Both rows belong to the same company, employee and fund, and the select orders by nothing
    // else, so their order is not defined and is set here.
    std::sort(wLinhas.begin(), wLinhas.end());
    EXPECT_EQ(wLinhas, (std::vector<std::string>{"202301|100,5", "202401|200"}));
    struct Caso {
        std::string Emp, Col;
        int Ref;
        size_t Linhas;
    };
    // An open end holds for every later month; month 0 takes everything; an employee filter
    // without a company filter is ignored.
    for (const Caso& k : std::vector<Caso>{{"BDCODEMP = 1", "BDCODCOL = 1", 202404, 1},
                                          {"BDCODEMP = 1", "BDCODCOL = 1", 0, 2},
                                          {"", "BDCODCOL = 1", 202402, 3},
                                          {"bdcodemp in (1, 2)", "", 202212, 0}}) {
        SCOPED_TRACE(k.Emp + "/" + k.Col + "/" + std::to_string(k.Ref));
        c->Select_Calc(k.Emp, k.Col, k.Ref);
        EXPECT_EQ(size_t(c->RecordCount()), k.Linhas);
    }
}

// Holders and dependants have separate entry tables, and the procedures return them together.
// BDTIPO is 0 for a holder and 1 for a dependant, and a holder's row has dependant code 0.
TEST_F(BeneficiosTest, HealthPlanValuesOfHoldersAndDependants) {
    Script({"insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO, BDRAZAOSOCIAL) values (7, 'Saúde', 'Saúde S.A.')",
            "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDCODTIPOCONV, "
            "BDMENSFORMULA) values (1, 7, 70, 2, 'TRUE')",
            // Holder 1: fee from January, a co-payment in March; dependant 3 with a fee from February
            // and a co-payment in February only.
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 1, 1, 7, 70, 202401, 300, 10)",
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 1, 1, 7, 70, 202403, 320, 45)",
            "insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
            "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, 1, 3, 1, 7, 70, 202402, 150, 12)",
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE) values (1, 2, 0, 7, 70, 202401, 80)",
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE) values (2, 1, 1, 7, 70, 202401, 99)"});
    TComponent owner;
    TKRHM_EMP_COPAR_DEPMGR* d = TKRHM_EMP_COPAR_DEPMGR::CreateMgrFirst0(&owner, false);
    EXPECT_EQ(d->DataSetName(), "TBKRHM_EMP_COPAR_DEP");
    SQLGravado sql;
    // The filters travel as text arguments of the procedure. The manager puts them in upper case
    // and adds the DEP alias before quoting them.
    d->Select_Calculo("bdcodemp = 1", "BDCODCOL = 1", 202403);
    EXPECT_EQ(sql.Ultimo(), "select * from SP_KRH_CONVSAU_DIRF2('DEP.BDCODEMP = 1', 'DEP.BDCODCOL = 1', 202403)");
    const std::vector<std::string> kCampos = {"BDTIPO", "BDCODCOL", "BDCODDPN", "BDVALORMENSALIDADE", "BDVALORCOPAR",
                                              "BDCODTIPOCONV", "BDMENSFORMULA"};
    // In March the holder has the new fee 320 and that month's co-payment 45. The dependant keeps
    // February's fee of 150, but the 12 belonged to February and is 0 now.
    EXPECT_EQ(Linhas(d, kCampos), (std::vector<std::string>{"0|1|0|320|45|2|TRUE", "1|1|3|150|0|2|TRUE"}));
    // The fee holds until a newer entry; a co-payment only in its own month.
    d->Select_Calculo("BDCODEMP = 1", "", 202402);
    // In February the holder still pays January's 300, and January's co-payment of 10 no longer
    // counts. Employee 2's entry has plan 0, which matches no operator row, so type and formula
    // come back as 0 and FALSE.
    EXPECT_EQ(Linhas(d, kCampos), (std::vector<std::string>{"0|1|0|300|0|2|TRUE", "1|1|3|150|12|2|TRUE",
                                                            "0|2|0|80|0|0|FALSE"}));
    // What the context searches.
    d->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1", 202403);
    // Holder 1 and dependant 3 share all five key values, so this search settles the plan but not
    // the person. Only plan fields are checked after it.
    d->SearchNearest("BDCODEMP;BDCODCOL;BDCODPLACONVSAU;BDCODOPERADORA;BDCODCONVENIO",
                     {Variant(1), Variant(1), Variant(1), Variant(7), Variant(70)});
    EXPECT_EQ(d->GetCODCONVENIO(), 70);
    EXPECT_EQ(d->GetCODPLACONVSAU(), 1);
    EXPECT_EQ(d->GetCODOPERADORA(), 7);

    // An empty employee filter goes in as null, not as an empty text.
    d->Select_CalculoFormulaGeral("BDCODEMP = 1", "", 202403);
    EXPECT_EQ(sql.Ultimo(), "select ATU.*, OPE.bdrazaosocial from SP_KRHM_EMP_VAL_TOD_OP_ATU2('BDCODEMP = 1', null, "
                            "202403, 0, 0) ATU left outer join KRH_BASE_TCONVSAUDE OPE on (OPE.BDCODCONVENIO = "
                            "ATU.BDCODOPERADORA) where ATU.BDCODPLACONVSAU > 0 order by ATU.BDCODEMP, ATU.BDCODCOL, "
                            "ATU.BDCODOPERADORA, ATU.BDCODDPN");
    // Employee 2's entry without a plan stays out.
    EXPECT_EQ(Linhas(d, {"BDCODCOL", "BDCODDPN", "BDRAZAOSOCIAL"}),
              (std::vector<std::string>{"1|0|Saúde S.A.", "1|3|Saúde S.A."}));
    // Company 2 has a single holder with operator 7 and no dependants, hence one row; the next
    // call finds holder 1 and dependant 3.
    d->Select_CalculoFormula(2, 1, 202403, 7);
    EXPECT_EQ(d->RecordCount(), 1);
    d->Select_ProcessoPlanoSaude(1, 1, 202403);
    EXPECT_EQ(d->RecordCount(), 2);
    // A filter's apostrophes stay inside its text.
    d->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1 or BDCODCOL = '2'", 202403);
    // The two rows of employee 1 plus employee 2's holder row. The quotes around 2 have to be
    // doubled, because the whole filter is itself a quoted text.
    EXPECT_EQ(d->RecordCount(), 3);
    EXPECT_NE(d->GetCommandText().find("'DEP.BDCODCOL = 1 OR DEP.BDCODCOL = ''2'''"), std::string::npos);

    // With false as the last argument only company and employee become conditions; the 5 and the 7
    // leave no trace in the statement.
    d->SelectColConvenio(1, 1, 5, 7, 0, 0, false);
    EXPECT_EQ(sql.Ultimo(), "select * from KRHM_EMP_COPAR_DEP where bdcodemp = 1 and bdcodcol = 1");
    // Asked for June, it must go back to the dependant's latest fee entry, the one of 202402.
    d->SelectColConvenio_UltimaMensalidade(1, 1, 3, 1, 7, 70, 202406);
    ASSERT_EQ(d->RecordCount(), 1);
    EXPECT_EQ(d->GetREF(), 202402);
    // Fills a dataset of its own, read through DAOCoPartExistentes. Dependant 3 has the only entry
    // dated 202402, and its type 2 comes from the operator table.
    d->SetDAOCoPartExistentes(Variant(1), 202402, "");
    EXPECT_EQ(d->DAOCoPartExistentes()->RecordCount(), 1);
    EXPECT_EQ(d->DAOCoPartExistentes()->FN("BDCODTIPOCONV").AsInteger(), 2);
    // This was the dependant's only entry, so he has no fee to carry forward and March returns the
    // holder alone.
    d->DeleteCoPar(1, 1, 3, 1, 7, 70, 202402);
    d->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1", 202403);
    EXPECT_EQ(d->RecordCount(), 1);
}

// A month is resolved twice: first to the plan the company has then, and next to the band table of
// that plan in force.
TEST_F(BeneficiosTest, AgeBandsOfTheCompanysPlan) {
    // Company 2 moves from plan 2 to plan 1 in May 2024, so from that month both companies must
    // show the same bands.
    Script({"insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (1, 202001, 1)",
            "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (2, 202001, 2)",
            "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (2, 202405, 1)"});
    // Builds the insert of one band for operator 7 and agreement 70. The parameters put the month
    // before the order number, while the column list has them the other way round.
    auto banda = [](int plano, int ref, int ordem, int idade, double valor) {
        return "insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDORDEM, "
               "BDREF, BDIDADE, BDVALOR) values (" +
               std::to_string(plano) + ", 7, 70, " + std::to_string(ordem) + ", " + std::to_string(ref) + ", " +
               std::to_string(idade) + ", " + std::to_string(valor) + ")";
    };
    Script({banda(1, 202301, 1, 0, 100), banda(1, 202301, 2, 40, 200), banda(1, 202404, 1, 0, 110),
            banda(1, 202404, 2, 40, 220), banda(2, 202301, 1, 0, 50)});
    TComponent owner;
    TKRH_BASE_FAIXAS_CONVENIOSMGR* f = TKRH_BASE_FAIXAS_CONVENIOSMGR::CreateMgrFirst0(&owner, false);
    SQLGravado sql;
    // The next band table starts in 202404, so March still uses the one of 202301 with 100 and
    // 200.
    f->Select_Calculo("BDCODEMP = 1", 202403);
    EXPECT_EQ(sql.Ultimo(), "select * from SP_KRH_FAIXAS_PLANO_SAUDE('BDCODEMP = 1', 202403)");
    EXPECT_EQ(Linhas(f, {"BDCODEMP", "BDIDADE", "BDVALOR"}), (std::vector<std::string>{"1|0|100", "1|40|200"}));
    // Each company's plan of the month and the band table then in force.
    f->Select_Calculo("", 202405);
    EXPECT_EQ(sql.Ultimo(), "select * from SP_KRH_FAIXAS_PLANO_SAUDE(null, 202405)");
    EXPECT_EQ(Linhas(f, {"BDCODEMP", "BDIDADE", "BDVALOR"}),
              (std::vector<std::string>{"1|0|110", "1|40|220", "2|0|110", "2|40|220"}));
    // No row has agreement 0, so the search cannot match exactly and must stop at the nearest row:
    // company 2, age 0, value 110.
    f->SearchNearest("BDCODEMP;BDCODOPERADORA;BDCODCONVENIO;BDIDADE", {Variant(2), Variant(7), Variant(0), Variant(0)});
    EXPECT_EQ(f->FN("BDCODEMP").AsInteger(), 2);
    EXPECT_EQ(f->GetIDADE(), 0);
    EXPECT_DOUBLE_EQ(f->GetVALOR(), 110.0);

    // Between two band tables the earlier one holds.
    f->SelectFaixas(1, 7, 70, 202403, true);
    EXPECT_EQ(Linhas(f, {"BDREF", "BDIDADE", "BDTIPO"}), (std::vector<std::string>{"202301|0|0", "202301|40|0"}));
    // Month 0 sets no limit and lists the bands of both months, two for 202301 and two for 202404.
    f->SelectConsultaFaixas(1, 7, 70, 0);
    EXPECT_EQ(f->RecordCount(), 4);
    // The zero adds no condition to the delete, so both bands of 202301 go and the two of 202404
    // remain.
    f->DeleteFaixasConveniosRef(1, 7, 70, 0, 202301);
    EXPECT_EQ(sql.Ultimo(), "delete from KRH_BASE_FAIXAS_CONVENIOS X where X.BDCODPLACONVSAU = 1 and "
                            "X.BDCODOPERADORA = 7 and X.BDCODCONVENIO = 70 and X.BDREF = 202301");
    f->SelectConsultaFaixas(1, 7, 70, 0);
    EXPECT_EQ(f->RecordCount(), 2);

    // An imported fee without age becomes a band of the member's agreement once.
    Script({"insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE) values (1, 1, 3, 7, 71, 202403, 310.25)"});
    // Empties the recorder so that the check below sees only the two refused calls.
    sql.Limpa();
    // Result 0 means nothing was written. Company 2's employee has no entry under agreement 71,
    // and the second call carries an empty value.
    EXPECT_EQ(f->GravaValMensalidade(2, 1, 1, 0, 71, 7, 3, 202403, Currency(310.25)), 0);
    EXPECT_EQ(f->GravaValMensalidade(1, 1, 1, 0, 71, 7, 3, 202403, Currency()), 0);
    EXPECT_TRUE(sql.Textos().empty());
    // Result 2 means a band was inserted, with a null age and BDTIPO 1 to mark it as imported. The
    // same call repeated further down returns 1 and adds no second row.
    EXPECT_EQ(f->GravaValMensalidade(1, 1, 1, 0, 71, 7, 3, 202403, Currency(310.25)), 2);
    EXPECT_EQ(sql.Ultimo(), "insert into KRH_BASE_FAIXAS_CONVENIOS(BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, "
                            "BDORDEM, BDREF, BDIDADE, BDVALOR, BDTIPO)  values (71, 7, 3, 0, 202403, null, 310.2500, 1)");
    EXPECT_EQ(f->GravaValMensalidade(1, 1, 1, 0, 71, 7, 3, 202403, Currency(310.25)), 1);
    f->SelectFaixas(3, 7, 71, 202403, false);
    EXPECT_EQ(Linhas(f, {"BDTIPO", "BDIDADE", "BDVALOR"}), (std::vector<std::string>{"1||310,25"}));
    // With true the imported band is left out, so a plan that has nothing else looks empty; false,
    // just above, returns it.
    f->SelectFaixas(3, 7, 71, 202403, true);
    EXPECT_TRUE(f->IsEmpty());
}

// Covers the catalogue managers: the plain lists, the monthly values behind them, and the values
// that hold in a given month.
TEST_F(BeneficiosTest, CataloguesOfItinerariesMealAgreementsAndPensionFunds) {
    Script({"insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (10, 'Linha 10', 4.0)",
            "insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (11, 'Linha 11', 5.0)",
            "insert into KRHF_BASE_TITINERARIO_REF (BDCODITI, BDREFERENCIA, BDVALITI) values (10, 202401, 4.4)",
            "insert into KRHF_BASE_TITINERARIO_REF (BDCODITI, BDREFERENCIA, BDVALITI) values (10, 202405, 4.8)",
            "insert into KRHF_BASE_TITINERARIO_REF (BDCODITI, BDREFERENCIA, BDVALITI) values (11, 202402, 5.2)",
            "insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (1, 'Refeição', 20)",
            "insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (2, 'Alimentação', 30)",
            "insert into KRHF_BASE_TCONVREFEICAO_REF (BDCODCONVREF, BDREF, BDVALUNI) values (1, 202406, 25)",
            "insert into KRHF_BASE_TCONVREFEICAO_REF (BDCODCONVREF, BDREF, BDVALUNI) values (1, 202401, 22)"});
    TComponent owner;
    SQLGravado sql;
    TItinerarioMGR* i = TItinerarioMGR::CreateMgr(&owner, false);
    EXPECT_EQ(i->DataSetName(), "tbItinerario");
    // Code 0 lists the whole catalogue here and for the meal agreements, but finds nothing for the
    // pension funds at the end of this test.
    i->Select_Edit(0);
    EXPECT_EQ(sql.Ultimo(), "select bdDESCITI from KRHF_BASE_TITINERARIOS");
    EXPECT_EQ(i->RecordCount(), 2);
    i->Select_Edit(11);
    EXPECT_EQ(i->GetDESCITI(), "Linha 11");
    i->Select_ValeTransporte(202403);
    EXPECT_EQ(sql.Ultimo(), "select * from VW_KRHF_BASE_TITINERARIOS_REF");
    // In March itinerary 10 has January's 4.4, as 4.8 starts in May, and itinerary 11 has 5.2 from
    // February. The month is again absent from the statement.
    EXPECT_EQ(Linhas(i, {"BDCODITI", "BDVALITI"}), (std::vector<std::string>{"10|4,4", "11|5,2"}));

    Tkrhf_base_titinerario_refMGR* r = Tkrhf_base_titinerario_refMGR::CreateMgrRef(&owner, false);
    EXPECT_EQ(r->RefColumn(), "BDREFERENCIA");
    r->SelectDados(0);
    EXPECT_EQ(sql.Ultimo(), "select * from KRHF_BASE_TITINERARIO_REF order by BDCODITI,BDREFERENCIA desc");
    EXPECT_EQ(Linhas(r, {"BDCODITI", "BDREFERENCIA"}),
              (std::vector<std::string>{"10|202405", "10|202401", "11|202402"}));
    // The description is not a column of the monthly table, so this select has to bring it from
    // the catalogue.
    r->Select_Consulta(11);
    EXPECT_EQ(r->FN("BDDESCITI").AsString(), "Linha 11");

    TKRHF_BASE_TCONVREFEICAOMGR* c = TKRHF_BASE_TCONVREFEICAOMGR::CreateMgr(&owner, false);
    c->Select_Edit(0);
    EXPECT_EQ(c->RecordCount(), 2);
    // The month must be set before the query, which takes no argument and does not show it in its
    // text. Agreement 1 then has 22 from January, and agreement 2, without monthly values, keeps
    // its catalogue value of 30.
    c->SetCompentencia(202403);
    c->getConsultaConvenioRefeicao();
    EXPECT_EQ(sql.Ultimo(), "select BDCODCONVREF, BDDESC, BDVALUNI from VW_KRHF_BASE_TCONVREFEICAO_REF order by "
                            "BDCODCONVREF");
    EXPECT_EQ(Linhas(c, {"BDCODCONVREF", "BDVALUNI"}), (std::vector<std::string>{"1|22", "2|30"}));
    TKRHF_BASE_TCONVREFEICAO_REFMGR* cr = TKRHF_BASE_TCONVREFEICAO_REFMGR::CreateMgrRefFirst0(&owner, true);
    EXPECT_EQ(cr->RefColumn(), "BDREF");
    // The months were inserted with 202406 first, so the ascending result comes from the order
    // clause. The itineraries' monthly values are listed newest first instead.
    cr->SelectDados(1);
    EXPECT_EQ(sql.Ultimo(), "select * from KRHF_BASE_TCONVREFEICAO_REF  where BDCODCONVREF = 1 order by BDREF");
    EXPECT_EQ(Linhas(cr, {"BDREF"}), (std::vector<std::string>{"202401", "202406"}));
    cr->Select_Consulta(0);
    EXPECT_EQ(cr->RecordCount(), 2);

    TKRH_BASE_TCADPREVCOMPMGR* p = TKRH_BASE_TCADPREVCOMPMGR::CreateMgr(&owner, true);
    // The nature is the second argument but the last column. The apostrophe must be doubled in the
    // statement and come back single when read.
    p->UpdateInsert_Tabela(3, 1, "Fundo d'Oeste", "12.345.678/0001-90");
    EXPECT_EQ(sql.Ultimo(), " update or insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCPREV, BDCNPJ, BDNATPREV) "
                            " values (3, 'Fundo d''Oeste', '12.345.678/0001-90', 1)");
    // The statement has no matching list, so Firebird matches on the primary key. The same code
    // with another nature must change the row, which leaves one record with nature 2.
    p->UpdateInsert_Tabela(3, 2, "Fundo d'Oeste", "12.345.678/0001-90");
    p->Select_Consulta();
    ASSERT_EQ(p->RecordCount(), 1);
    EXPECT_EQ(p->GetNATPREV(), 2);
    EXPECT_EQ(p->GetDESCPREV(), "Fundo d'Oeste");
    p->Select_Edit(0);
    EXPECT_TRUE(p->IsEmpty());
}
