// Alimony per beneficiary: the calculation-type lists, the rows the calculation reads for a month
// and for a period (texts compared and run), the consultation list, the income statement's totals
// and the date-search edit's row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uDepPensaoDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

using V = std::vector<std::string>;

// Checks which alimony rows are in force for a month or a period, and the share totals that go
// with them, by comparing the generated SQL and then running it on six fixture rows. Pensao builds
// the insert for one such row, and LinhasPensao turns a result into strings holding the key, the
// start month, the row's own share and the total. A row is in force from its start month through
// its end month, and an end of null or 0 means no end. The income statement test adds payments of
// its own and deletes them at the end, because the fixture rows are shared by the whole suite.
void ScriptPensao(const V& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

// The end month and the share are passed as SQL text, so a caller can write "null", "0" or a month
// and cover both ways of storing "no end". The company is fixed at 1, the value formula and its
// 'TRUE' deduction flag are the same in every row.
std::string Pensao(int col, int dpn, int ctp, int ref, const char* fim, int ver, const char* perc) {
    return "insert into KRH_EMP_TDEP_PENSAO (BDCODEMP, BDCODCOL, BDCODDPN, BDCODCTP, BDREFDEPP, BDREFFIMDEPP, "
           "BDCODVER, BDFORMVALDEPP, BDDEDVALDEPP, BDPERCDEPP) values (1, " +
           IntToStr(col) + ", " + IntToStr(dpn) + ", " + IntToStr(ctp) + ", " + IntToStr(ref) + ", " + fim + ", " +
           IntToStr(ver) + ", 'SALARIO * 0.2', 'TRUE', " + perc + ")";
}

// "emp/col/dpn/ctp start share total" of each row, in the result's order.
V LinhasPensao(TDAOFactory* m, bool prOrdena = true) {
    V r;
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(IntToStr(m->FN("BDCODEMP").AsInteger()) + "/" + IntToStr(m->FN("BDCODCOL").AsInteger()) + "/" +
                    IntToStr(m->FN("BDCODDPN").AsInteger()) + "/" + IntToStr(m->FN("BDCODCTP").AsInteger()) + " " +
                    IntToStr(m->FN("BDREFDEPP").AsInteger()) + " " + CurrToStrDot(m->FN("BDPERCDEPP").AsCurrency()) +
                    " " + CurrToStrDot(m->FN("BDPERCDEPPTOT").AsCurrency()));
    // Queries without an "order by" may return rows in any order, so by default the strings are
    // sorted before comparing. Pass false where the query's own order is part of the check.
    if (prOrdena) std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

// The six alimony rows give employee 5 three beneficiaries and employee 6 one. Expected totals and
// record counts in the tests are worked out from these rows, so adding or changing one means
// recalculating them.
class DepPensaoTest : public DbTest {
protected:
    // Runs once for the suite. The base set-up is called explicitly because this static method
    // hides it.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptPensao({
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Pensão alimentícia', "
            "'0.601.1.1')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Pensão de férias', "
            "'0.601.8.1.2')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'Pensão 2', '0.601.1.2')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (103, 'Pensão 13º', '0.601.1.3')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (1, 'Folha normal')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (4, '13º salário')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (6, 'Férias')",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values "
            "(1, 5, 1, 'Ana', null)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values "
            "(1, 5, 2, 'Bruno', 202402)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values "
            "(1, 5, 3, 'Carla', 0)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values "
            "(1, 6, 1, 'Dora', null)",
            // Beneficiary 1: a row from 01/2024 and one five months later, from 06/2024.
            Pensao(5, 1, 1, 202401, "null", 100, "20"),
            Pensao(5, 1, 1, 202406, "0", 100, "30"),
            // Beneficiary 2, whose benefit ends in 02/2024.
            Pensao(5, 2, 1, 202401, "null", 102, "10"),
            // Beneficiary 3: the 13th salary until 03/2024; a pay item of a left-out class.
            Pensao(5, 3, 4, 202401, "202403", 103, "15"),
            Pensao(5, 3, 1, 202401, "null", 101, "5"),
            Pensao(6, 1, 6, 202401, "null", 100, "50"),
            "insert into KRHF_EMP_T13PENSAO_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREF13, BDCODVER, BDVALPEND) values "
            "(1, 5, 3, 202403, 103, 123.45)",
            "insert into KRHF_EMP_T13PENSAO_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREF13, BDCODVER, BDVALPEND) values "
            "(1, 5, 3, 202312, 103, 7)",
        });
    }
};

// The list feeds an "in (...)" condition, and an empty list means that no condition on the type is
// added. tcalcTodos empties it even next to another type. The salary advance and tcalcMedias
// contribute no number, so a set holding nothing else also ends up without a filter.
TEST_F(DepPensaoTest, CalculationTypeLists) {
    struct Caso {
        TTipoCalculosRH Tipos;
        const char* Lista;
    };
    for (const Caso& c : std::vector<Caso>{
             {{}, ""},
             {{tcalcTodos, tcalcFolhaNormal}, ""},
             {{tcalcAdiantaSalario}, ""},
             {{tcalcMedias, tcalcAdiantaSalario}, ""},
             {{tcalcFolhaNormal, tcalcAdianta13, tcalcRescisao}, "1,3,9"},
             {{tcalc13Salario, tcalcComplemento13, tcalcFerias, tcalcPLR, tcalcFolhaComplementar}, "4,5,6,7,8"},
         }) {
        SCOPED_TRACE(c.Lista);
        EXPECT_EQ(TDepPensaoMGR::GetListaTiposCalculo(c.Tipos), c.Lista);
    }
}

// The flags are written through the _Bool setters and read back as the texts "TRUE" and "FALSE"
// that the columns store.
TEST_F(DepPensaoTest, ConstructorAndFlags) {
    TComponent owner;
    auto* m = TDepPensaoMGR::CreateMgr(&owner, true);
    EXPECT_EQ(m->TableName(), "KRH_EMP_TDEP_PENSAO");
    EXPECT_EQ(m->DataSetName(), "tbDepPensao");
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(m->GetTypePost(), tpTable);
    EXPECT_EQ(TDepPensaoMGR::CreateMgr(&owner, false)->DataModuleName(), "dmRHEmpresaConsulta");
    // The arguments are company, employee, beneficiary, calculation type and start month, together
    // picking the single row of employee 6. Edit needs a current row, hence the fatal check that
    // follows.
    m->Seletc_Edit(1, 6, 1, 6, 202401);
    ASSERT_FALSE(m->IsEmpty());
    m->Edit();
    m->SetDEDREFDEPP_Bool(true);
    m->SetDEDREFAUXDEPP_Bool(false);
    m->Post();
    m->Commit();
    // Selecting again after the commit makes the checks read the stored row instead of the edit
    // buffer.
    m->Seletc_Edit(1, 6, 1, 6, 202401);
    EXPECT_EQ(m->GetDEDREFDEPP(), "TRUE");
    EXPECT_EQ(m->GetDEDREFAUXDEPP(), "FALSE");
    // This flag was not touched by the edit: it still has the 'TRUE' that Pensao inserted.
    EXPECT_TRUE(m->GetDEDVALDEPP_Bool());
}

// PEN finds the latest start month in force per beneficiary, type and pay item, PEN2 fetches that
// row's other columns, and PENSOMA sums the shares of an employee's rows per type. The class
// filter on V sits outside PENSOMA, so a left-out pay item disappears from the rows but still
// counts in the total.
TEST_F(DepPensaoTest, MonthTextAsWritten) {
    TComponent owner;
    auto* m = TDepPensaoMGR::CreateMgr(&owner, false);
    // The company filter is given in lower case and comes out as X.BDCODEMP, so the caller's
    // spelling does not reach the SQL. The two types become "in (4,6)", and the final true adds
    // the BDVALPEND column.
    m->Select_Calc("bdcodemp = 1", "BDCODCOL = 5", 202403, {tcalc13Salario, tcalcFerias}, true);
    EXPECT_EQ(
        m->GetCommandText(),
        "select PEN.BDCODEMP, PEN.BDCODCOL, PEN.BDCODDPN, PEN.BDREFDEPP, PEN.BDCODCTP, PEN2.BDCODVER, "
        "PEN2.BDFORMREFDEPP, PEN2.BDFORMREFAUXDEPP, PEN2.BDFORMVALDEPP, CPEN.BDNOMBENEF, CPEN.BDFIMBENEF, "
        "PEN2.BDDEDREFAUXDEPP, PEN2.BDDEDREFDEPP, PEN2.BDDEDVALDEPP, PEN2.BDPERCDEPP, PENSOMA.BDPERCDEPP BDPERCDEPPTOT "
        " , COALESCE((SELECT SUM(c.BDVALPEND) FROM KRHF_EMP_T13PENSAO_DEP c    WHERE c.BDCODEMP = PEN.BDCODEMP and "
        "c.BDCODCOL = PEN.BDCODCOL    AND c.BDREF13 = 202403   AND c.BDCODDPN = PEN.BDCODDPN ), 0 ) BDVALPEND "
        "from ( select X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, MAX(X.BDREFDEPP) BDREFDEPP, X.BDCODCTP, X.BDCODVER from "
        "KRH_EMP_TDEP_PENSAO X where (BDREFDEPP <= 202403) and ((BDREFFIMDEPP is null) or (BDREFFIMDEPP = 0) or "
        "(BDREFFIMDEPP >= 202403)) and (X.BDCODEMP = 1) and (X.BDCODCOL = 5)  and (X.BDCODCTP in (4,6)) group by "
        "X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, X.BDCODCTP, X.BDCODVER) PEN "
        "join KRH_EMP_TDEP_PENSAO PEN2 on (PEN2.BDCODEMP = PEN.BDCODEMP and PEN2.BDCODCOL = PEN.BDCODCOL and "
        "PEN2.BDREFDEPP = PEN.BDREFDEPP and PEN2.BDCODCTP = PEN.BDCODCTP and PEN2.BDCODDPN = PEN.BDCODDPN) "
        "join KRH_EMP_TCOLCON_BENEF CPEN on (CPEN.BDCODEMP = PEN.BDCODEMP and CPEN.BDCODCOL = PEN.BDCODCOL and "
        "CPEN.BDCODBENEF = PEN.BDCODDPN) join KRH_BASE_TVERBAS V on (V.BDCODVER = PEN2.BDCODVER) "
        "join (select X.BDCODEMP, X.BDCODCOL, X.BDCODCTP, SUM(X.BDPERCDEPP) BDPERCDEPP  from  KRH_EMP_TCOLCON_BENEF Y "
        " join KRH_EMP_TDEP_PENSAO X on X.BDCODEMP = Y.BDCODEMP and X.BDCODCOL = Y.BDCODCOL and X.BDCODDPN = "
        "Y.BDCODBENEF where (BDREFDEPP <= 202403) and (((BDREFFIMDEPP is null) or (BDREFFIMDEPP = 0) or "
        "(BDREFFIMDEPP >= 202403)) and (((BDFIMBENEF is null) or (BDFIMBENEF = 0) or (BDFIMBENEF >= 202403)))) "
        "and (X.BDCODEMP = 1) and (X.BDCODCOL = 5)  and (X.BDCODCTP in (4,6)) group by X.BDCODEMP, X.BDCODCOL, "
        "X.BDCODCTP) PENSOMA on (PENSOMA.BDCODEMP = PEN.BDCODEMP and PENSOMA.BDCODCOL = PEN.BDCODCOL and "
        "PENSOMA.BDCODCTP = PEN.BDCODCTP ) where V.BDCLAVER not starting with '0.601.8.1'  and ((CPEN.BDFIMBENEF is "
        "null) or (CPEN.BDFIMBENEF = 0) or (CPEN.BDFIMBENEF >= 202403))");
    // The 13th-salary row ends in that very month: still in force, with its pending alimony.
    ASSERT_EQ(LinhasPensao(m), V{"1/5/3/4 202401 15 15"});
    // The fixture has 123.45 for 202403 and 7 for 202312 under this beneficiary; the subquery
    // matches the month exactly, so the 7 stays out.
    EXPECT_EQ(CurrToStrDot(m->FN("BDVALPEND").AsCurrency()), "123.45");
    EXPECT_EQ(m->FN("BDNOMBENEF").AsString(), "Carla");
}

// The total covers all rows in force, not just the ones listed. In 202405 employee 5 has 20 from
// beneficiary 1 and 5 from the left-out item, giving 25. In 202406 the second row of beneficiary 1
// adds 30 while the first is still open, giving 55. In 202402 beneficiary 2 adds 10 to the 25,
// giving 35.
TEST_F(DepPensaoTest, MonthRowsByCaseRun) {
    struct Caso {
        const char* Nome;
        int Ref;
        TTipoCalculosRH Tipos;
        const char* Col;
        V Linhas;
    };
    // An empty Col drops the employee condition. Without a type filter the totals are still summed
    // per type: beneficiary 3's 13th-salary row keeps its own 15 and is not mixed with the 25 of
    // type 1.
    const std::vector<Caso> casos{
        // The month before the second row starts: the first; the left-out class counts in the total.
        {"maio", 202405, {tcalcFolhaNormal}, "BDCODCOL = 5", {"1/5/1/1 202401 20 25"}},
        // From the second start on, the second (both rows in force count in the total).
        {"junho", 202406, {tcalcFolhaNormal}, "BDCODCOL = 5", {"1/5/1/1 202406 30 55"}},
        // The benefit of beneficiary 2 ends in 02/2024: still paid then, not a month later.
        {"fim do benefício", 202402, {tcalcFolhaNormal}, "BDCODCOL = 5",
         {"1/5/1/1 202401 20 35", "1/5/2/1 202401 10 35"}},
        {"benefício encerrado", 202403, {tcalcFolhaNormal}, "BDCODCOL = 5", {"1/5/1/1 202401 20 25"}},
        // Ended row of the 13th salary.
        {"13º encerrado", 202404, {tcalc13Salario}, "BDCODCOL = 5", {}},
        // Only the salary advance: no filter of types, every employee.
        {"sem filtro", 202403, {tcalcAdiantaSalario}, "",
         {"1/5/1/1 202401 20 25", "1/5/3/4 202401 15 15", "1/6/1/6 202401 50 50"}},
        // The employee edit's multi-selection.
        {"multisseleção", 202403, {tcalcTodos},
         "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')",
         {"1/6/1/6 202401 50 50"}},
    };
    // The selection lives in the connection of the module the manager reads.
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  V{"delete from TEMP_FILTRO_COLCON_REL",
                    "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 6)"},
                  "dmRHEmpresaConsulta"),
              "");
    TComponent owner;
    auto* m = TDepPensaoMGR::CreateMgr(&owner, false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The company filter is the same in each case. The last argument is false, so the pending
        // 13th-salary amount is not requested.
        m->Select_Calc("BDCODEMP = 1", c.Col, c.Ref, c.Tipos, false);
        EXPECT_EQ(LinhasPensao(m), c.Linhas);
        // FindField gives a null pointer for a missing column, so this proves the column is left
        // out of the query and not merely empty.
        EXPECT_EQ(m->FindField("BDVALPEND"), nullptr);
    }
}

// A row belongs to a period when it starts no later than the last month and ends no earlier than
// the first. The result has one row per beneficiary and type, the one with the latest start, even
// when an earlier row also falls within the period.
TEST_F(DepPensaoTest, PeriodRowsRun) {
    TComponent owner;
    auto* m = TDepPensaoMGR::CreateMgr(&owner, false);
    // Two months before the type set select the period overload; it has no argument for the
    // pending amount.
    m->Select_Calc("BDCODEMP = 1", "BDCODCOL = 5", 202401, 202403, {tcalcFolhaNormal});
    const std::string s = m->GetCommandText();
    EXPECT_NE(s.find("PENSOMA.BDPERCDEPP BDPERCDEPPTOT , PEN2.BDREFFIMDEPP from ( select X.BDCODEMP, X.BDCODCOL, "
                     "X.BDCODDPN, MAX(X.BDREFDEPP) BDREFDEPP, X.BDCODCTP from KRH_EMP_TDEP_PENSAO X where (BDREFDEPP "
                     "<= 202403) and ((BDREFFIMDEPP is null) or (BDREFFIMDEPP = 0) or (BDREFFIMDEPP >= 202401)) "),
              std::string::npos)
        << s;
    // Here the sum reads the alimony table alone, without the join to the beneficiaries that the
    // month form uses. That is why the end of a benefit does not reduce the total.
    EXPECT_NE(s.find("SUM(X.BDPERCDEPP) BDPERCDEPP  from KRH_EMP_TDEP_PENSAO X where (BDREFDEPP <= 202403)"),
              std::string::npos);
    // The benefit's end is compared with the first month of the period, so a benefit that ended
    // during the period keeps its row.
    EXPECT_NE(s.find("(CPEN.BDFIMBENEF >= 202401)) order by PEN.BDCODEMP, PEN.BDCODCOL, PEN.BDCODDPN, PEN.BDREFDEPP, "
                     "PEN.BDCODCTP "),
              std::string::npos);
    EXPECT_EQ(s.find("BDVALPEND"), std::string::npos);
    // Beneficiary 2's ended benefit still counts in the total of the period.
    EXPECT_EQ(LinhasPensao(m, false), (V{"1/5/1/1 202401 20 35", "1/5/2/1 202401 10 35"}));
    m->Select_Calc("BDCODEMP = 1", "BDCODCOL = 5", 202403, 202406, {tcalcFolhaNormal});
    // Both rows of beneficiary 1 overlap this period and the later one is shown. The total is 20 +
    // 30 + 10 + 5 = 65, where the 10 belongs to beneficiary 2, whose benefit ended in 202402 and
    // who therefore has no row.
    EXPECT_EQ(LinhasPensao(m, false), (V{"1/5/1/1 202406 30 65"}));
    // The row from 202406 was stored with 0 as its end month, one of the two ways to say that it
    // has no end.
    EXPECT_EQ(m->FN("BDREFFIMDEPP").AsInteger(), 0);
}

// In both selections a zero argument leaves its condition out, so the same method serves a narrow
// lookup and a full listing.
TEST_F(DepPensaoTest, ConsultationAndEditRows) {
    TComponent owner;
    auto* m = TDepPensaoMGR::CreateMgr(&owner, false);
    // The pay item and the calculation type are inner joins, so an alimony row appears here when
    // both of its codes exist in their tables.
    m->Select_Consulta(1, 5, 1);
    EXPECT_EQ(m->GetCommandText(),
              "select PDEP.BDCODEMP,PDEP.BDCODCOL,PDEP.BDCODDPN,PDEP.BDREFDEPP,PDEP.BDCODCTP,PDEP.BDCODVER,"
              "PDEP.BDFORMREFDEPP,PDEP.BDFORMREFAUXDEPP,PDEP.BDFORMVALDEPP,PDEP.BDREFFIMDEPP,VERB.BDDESCVER,"
              "TCALC.BDDESCTP,PDEP.BDDEDREFAUXDEPP, PDEP.BDDEDREFDEPP, PDEP.BDDEDVALDEPP, PDEP.BDPERCDEPP from "
              "KRH_EMP_TDEP_PENSAO PDEP, KRH_BASE_TVERBAS VERB, KRH_BASE_TCALCTIPO TCALC where PDEP.BDCODVER = "
              "VERB.BDCODVER and PDEP.BDCODCTP = TCALC.BDCODCTP  and PDEP.BDCODEMP = 1 and PDEP.BDCODCOL = 5 and "
              "PDEP.BDCODDPN = 1 order by PDEP.BDCODEMP,PDEP.BDCODCOL,PDEP.BDCODDPN,PDEP.BDREFDEPP DESC ");
    V r;
    // Not sorted, because the newest start month has to come first: 202406 before 202401.
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(IntToStr(m->GetREFDEPP()) + " " + m->FN("BDDESCVER").AsString() + " " +
                    m->FN("BDDESCTP").AsString());
    EXPECT_EQ(r, (V{"202406 Pensão alimentícia Folha normal", "202401 Pensão alimentícia Folha normal"}));
    m->Select_Consulta(0, 0, 0);
    // With no filters the six fixture rows come back, ended ones and the left-out pay item
    // included: this list has no condition on validity or class.
    EXPECT_EQ(m->RecordCount(), 6);

    m->Seletc_Edit(0, 0, 0, 0, 0);
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_EMP_TDEP_PENSAO");
    EXPECT_EQ(m->RecordCount(), 6);
    // Beneficiary 0 is skipped while the other keys stay. Employee 5 has three rows of type 1
    // starting in 202401, one for each beneficiary; the 13th-salary row is of type 4 and the other
    // row of beneficiary 1 starts in 202406.
    m->Seletc_Edit(1, 5, 0, 1, 202401);
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_EMP_TDEP_PENSAO where BDCODEMP = 1 and BDCODCOL = 5 and BDCODCTP = 1 and BDREFDEPP = "
              "202401");
    EXPECT_EQ(m->RecordCount(), 3);
}

// The totals come from amounts paid, not from shares. Beneficiary 1 gets 300 + 500 = 800 in 2024,
// and the 999 of 202312 falls outside the year. Beneficiary 2 gets the 80 paid in 202403, although
// the benefit itself ended a month earlier.
TEST_F(DepPensaoTest, IncomeStatementTotalsPerBeneficiary) {
    // The dependant rows are needed because the name and the CPF come from an inner join with the
    // dependants. Beneficiaries 1 and 2 get them here; beneficiary 3, who holds pay item 103 in
    // the fixture, does not and so cannot appear in the result.
    ScriptPensao({
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 5, 1)",
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 5, 2)",
        "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDCPFDPN) values "
        "(1, 5, 1, 202001, 'Ana', '11122233344')",
        "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDCPFDPN) values "
        "(1, 5, 2, 202001, 'Bruno', '55566677788')",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202312, 100, 999)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202402, 100, 300)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 100, 500)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 102, 80)",
        // Not an alimony pay item of anyone.
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 103, 1)",
    });
    TComponent owner;
    auto* m = TDepPensaoMGR::CreateMgr(&owner, false);
    // The year is turned into the month range 202401 to 202412, both ends included.
    m->Select_DeclaracaoRendimentos("bdcodemp = 1", "BDCODCOL = 5", 2024);
    EXPECT_EQ(m->GetCommandText(),
              "select PEN.BDCODDPN,PEN.BDCODEMP,PEN.BDCODCOL,DEP.BDNOMEDPN,DEP.BDCPFDPN, SUM(PEN.BDVALPEND) BDVALPEND "
              "from VWRH_PENSAO_DEP PEN join VW_KRH_EMP_TDEP_REF DEP on (DEP.BDCODEMP = PEN.BDCODEMP and "
              "DEP.BDCODCOL = PEN.BDCODCOL and DEP.BDCODDPN = PEN.BDCODDPN) where PEN.BDREFFN >= 202401 and "
              "PEN.BDREFFN <= 202412  and PEN.BDCODEMP = 1  and PEN.BDCODCOL = 5 group by PEN.BDCODDPN,PEN.BDCODEMP,"
              "PEN.BDCODCOL,DEP.BDNOMEDPN,DEP.BDCPFDPN ");
    EXPECT_EQ(m->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL");
    V r;
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(IntToStr(m->FN("BDCODDPN").AsInteger()) + " " + m->FN("BDNOMEDPN").AsString() + " " +
                    m->FN("BDCPFDPN").AsString() + " " + CurrToStrDot(m->FN("BDVALPEND").AsCurrency()));
    // The query groups but does not order its rows, so they are sorted before comparing.
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, (V{"1 Ana 11122233344 800", "2 Bruno 55566677788 80"}));
    // The fixture does not fill these three tables, so they can be emptied completely. The
    // references go before the dependants, the reverse of the order of insertion. The checks above
    // are non-fatal, so a failed one does not keep the clean-up from running.
    ScriptPensao({"delete from KRHF_EMP_TVERBAFN", "delete from KRH_EMP_TDEP_REF", "delete from KRH_EMP_TDEP"});
}
