// The FGTS ledger kept from the stored payroll bases: the balance month by month, the balance for
// the termination fine (with the domestic employer's cap), and the FGTS statement with its
// filters (texts compared and run on the schema).
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/uObjectDAO.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uSaldoRescisorio.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// 14 months of payroll, 201501 to 201602.
std::vector<int> MesesFixture() {
    std::vector<int> v;
    // Counting up by one works only inside a year, as 201513 is no month, so the two months of
    // 2016 are added separately.
    for (int r = 201501; r <= 201512; ++r) v.push_back(r);
    v.push_back(201601);
    v.push_back(201602);
    return v;
}

// The amounts and line counts expected by the tests are worked out from the rows loaded here, so a
// change to a base, a rate or a month has to be carried into them.
class SaldoRescisorioTest : public RescisaoTest {
protected:
    void SetUp() override {
        // Company 1 (FPAS 515): employee 1 on the legal rate (8%), base 1000 a month and a 13th
        // base of 1000 in 201512; employee 2 on the contract's own 2%, base 500 a month plus an
        // intermittent payroll of 500 in 201503; employee 3 admitted in 201601, terminated in
        // 201602. Company 2: a domestic employer (FPAS 868 through its other-entity code), employee
        // 1 as company 1's. Company 3 has no GPS parameters; employee 1 as company 1's.
        std::vector<std::string> s = {
            "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (200001, 8, 2)",
            "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS) values (10, 868)",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS) values (1, 201401, 515)",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPASTERC) values (2, 201401, 10)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCFGTSCOL) values (1, 2, 201501, 2)",
            "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 2, 201503, 500)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 3, 201601, 2000)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 3, 201602, 1000)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '02/15/2016')"};
        for (int r : MesesFixture()) {
            const std::string ref = std::to_string(r);
            // The word null goes into the statement unquoted, so the 13th base is null outside
            // December.
            const std::string b13 = r == 201512 ? "1000" : "null";
            for (int emp : {1, 2, 3})
                s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDBFGTS13FN) "
                            "values (" +
                            std::to_string(emp) + ", 1, " + ref + ", 1000, " + b13 + ")");
            // Employee 2 gets no 13th base, which is why the statement shows 14 lines for this
            // employee and 15 for employee 1.
            s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 2, " +
                        ref + ", 500)");
        }
        for (int emp : {1, 2, 3}) {
            // The CNPJ is just a 0 and the company code, which lets the statement test rebuild it
            // from the key of a line.
            s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (" + std::to_string(emp) +
                        ", 'Empresa " + std::to_string(emp) + "', '0" + std::to_string(emp) + "')");
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (" +
                        std::to_string(emp) + ", 1, '01/02/2015')");
        }
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 2, '01/02/2015')");
        // Month first: 4 January 2016, in line with a first payroll in 201601.
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 3, '01/04/2016')");
        Script(s);
    }
    void TearDown() override {
        // The cost centre and link tables are filled only by the test with every filter, but
        // clearing them here, not at the end of that test, also covers a run that stops halfway.
        Script({"delete from KRHF_TABELAS_TFGTS", "delete from KRH_BASE_TFPAS_TERCEIROS",
                "delete from KRHF_BASE_TEMPGPS", "delete from KRHF_EMP_TFOLHAINT", "delete from KRHF_EMP_TPREPFN",
                "delete from KRH_EMP_TCOLCON_VINC", "delete from KRH_EMP_TCOL_VINC", "delete from KRH_EMP_TCOL_VINCDIA"});
        RescisaoTest::TearDown();
    }
    // BDREF -> BDSALDOFGTS of one employee's ledger.
    static std::map<int, double> Ficha(int emp, int col, int ref) {
        // No owner is passed, so the smart pointer is what frees the query.
        std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
        // Each filter travels as a quoted text holding a condition on TEMP, and the last argument
        // is the month the ledger stops at.
        q->CommandText("select BDREF, BDSALDOFGTS from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = " + std::to_string(emp) +
                           "', 'TEMP.BDCODCOL = " + std::to_string(col) + "', " + std::to_string(ref) + ")",
                       0);
        std::map<int, double> m;
        // Keyed by month: if two rows came for one month, the later one read would replace the
        // first, and the order of the rows is not checked here.
        for (q->First(); !q->Eof(); q->Next()) m[q->FN("BDREF").AsInteger()] = q->FN("BDSALDOFGTS").AsFloat();
        return m;
    }
};

}  // namespace

// Employee 1 earns 80 a month. For employee 2 the figures are 2% of 500, or 10 a month, except in
// 201503, when 500 of normal and 500 of intermittent payroll make 1000 and so 20; the balances are
// therefore 10, 20 and 40.
TEST_F(SaldoRescisorioTest, LedgerKeepsTheRunningBalanceOfEachMonth) {
    // 8% of 1000 a month, and 8% of the 13th base in December.
    std::map<int, double> esperado;
    double saldo = 0;
    // The balance grows first and the new value is then stored for the month. December adds 80 for
    // the month and 80 for the 13th, so 201511 closes at 880, 201512 at 1040 and 201602 at 1200.
    for (int r : MesesFixture()) esperado[r] = saldo += r == 201512 ? 160 : 80;
    EXPECT_EQ(Ficha(1, 1, 201602), esperado);
    // Months after the competence are left out.
    EXPECT_EQ(Ficha(1, 1, 201503), (std::map<int, double>{{201501, 80}, {201502, 160}, {201503, 240}}));
    // The contract's own rate; the normal and the intermittent payroll of one month add up.
    EXPECT_EQ(Ficha(1, 2, 201503), (std::map<int, double>{{201501, 10}, {201502, 20}, {201503, 40}}));
    // An employee without payroll gives no line at all, rather than a line of zero.
    EXPECT_TRUE(Ficha(1, 9, 201602).empty());

    // A filter that is no condition of ours is refused before it runs.
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
    // The same query object runs the next text, so a refusal must leave it usable.
    EXPECT_ANY_THROW(q->CommandText(
        "select * from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = 1; delete from KRH_EMP_TRESCISAO', null, 201602)", 0));
    // Another condition of ours runs through the employee list.
    q->CommandText("select count(*), sum(BDDEPOSITO + BDDEPOSITO13) from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP in (1, "
                   "2)', 'TEMP.BDCODCOL = 1', 201602)",
                   0);
    // Two employees with 14 months each. December is a single line here, with the 13th in its own
    // column, while the statement gives the 13th a line of its own.
    EXPECT_EQ(q->GetInstanceFactory()->Fields(0).AsInteger(), 28);
    // Each employee adds up to 14 times 80 plus 80 for the 13th. Company 2 gets the full 1200 as
    // well: the procedure itself does not stop a domestic employer at 201509; GetSaldoRescisorio
    // does that through the month and the condition it sends.
    EXPECT_DOUBLE_EQ(q->GetInstanceFactory()->Fields(1).AsFloat(), 2 * 1200.0);
}

// The balance is a running one, so the line of the latest month, taken by descending order and
// first 1, already holds the whole amount and nothing has to be summed.
TEST_F(SaldoRescisorioTest, BalanceForTheFineCapsTheDomesticEmployerAt201509) {
    std::unique_ptr<TSaldoRescisorio> s(TSaldoRescisorio::CreateMgr(nullptr, false));
    EXPECT_EQ(s->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(s->DataSetName(), "tbSaldoRescisorio");
    EXPECT_EQ(s->TableName(), "KRH_EMP_TRESCISAO");
    EXPECT_EQ(s->GetTypePost(), tpTable);
    SQLGravado sql;
    struct Caso {
        int Emp, Ref;
        const char* Chamada;
        double Saldo;
    };
    // Company 1 asks for 202103 and gets the last balance there is, 1200 from 201602. Company 2
    // asks for the same month but is held at 201509, both in the argument and in a where clause: 9
    // times 80 is 720. In 201506, before the cap, its call has no where clause and gives 6 times
    // 80, or 480. Company 3 shows that missing GPS parameters do not prevent a balance. In 201412
    // there is no payroll yet, so no line comes back and the answer is 0.
    const Caso casos[] = {
        {1, 202103,
         "select first 1 BDSALDOFGTS from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = 1', 'TEMP.BDCODCOL = 1', 202103) order "
         "by BDREF desc",
         1200},
        {2, 202103,
         "select first 1 BDSALDOFGTS from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = 2', 'TEMP.BDCODCOL = 1', 201509) where "
         "BDREF <= 201509  order by BDREF desc",
         720},
        {2, 201506,
         "select first 1 BDSALDOFGTS from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = 2', 'TEMP.BDCODCOL = 1', 201506) order "
         "by BDREF desc",
         480},
        {3, 201506,
         "select first 1 BDSALDOFGTS from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = 3', 'TEMP.BDCODCOL = 1', 201506) order "
         "by BDREF desc",
         480},
        {3, 201412,
         "select first 1 BDSALDOFGTS from KRHF_SP_FICHAFGTS2('TEMP.BDCODEMP = 3', 'TEMP.BDCODCOL = 1', 201412) order "
         "by BDREF desc",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.Emp) + " " + std::to_string(c.Ref));
        EXPECT_EQ(s->GetSaldoRescisorio(c.Emp, 1, c.Ref), Currency(c.Saldo));
        // The whole text is compared, so even the two spaces before the order by of the capped
        // call matter.
        EXPECT_EQ(sql.Ultimo(), c.Chamada);
    }
}

TEST_F(SaldoRescisorioTest, StatementWithoutFilterListsEveryEmployeeWithTotalsOfItsLines) {
    std::unique_ptr<TSaldoRescisorio> s(TSaldoRescisorio::CreateMgr(nullptr, false));
    SQLGravado sql;
    // The leading 0 gives an order by codes, where the 1 used in the next test gives an order by
    // names. Empty filters reach the procedure as null, and their joins and conditions are left
    // out of the text.
    s->SelectExtratoFGTS(0, "", "", 201602, "", "", "", "", tcTodosFuncionarios);
    const std::string wSQL = sql.Textos().back();
    EXPECT_EQ(wSQL,
              "select col.bdcodemp, col.bdcodcol, colcad.bdnomcol, col.bddataadmcol, fgts.bddataopcaofgtscol, "
              "docref.bdpiscol, docref.bdctpscol, docref.bdseriectpscol, resc.bddatarescisao, ext.bddata, "
              "ext.bdmovimentacao, ext.bdvalor, ext.bdacumulado, emp.bdnomemp, empx.bdcnpjemp, emprh.BDIDENTEMP, "
              "uf.bdsiglauf, ext.BDSALDOTOT BDSALDO, ext.BDJAMTOT BDVALORJAM, ext.BDDEPOSITADOTOT BDVALORDEPOSITO "
              "from KRHF_SP_EXTRATO_FGTS(null, null, 201602, null) ext join KRH_EMP_TCOLCON col on (col.BDCODEMP = "
              "ext.BDCODEMP and col.BDCODCOL = ext.BDCODCOL) left outer join VW_KRH_EMP_TCOLCON_CAD colcad on "
              "(colcad.BDCODEMP = col.BDCODEMP and colcad.BDCODCOL = col.BDCODCOL) left outer join "
              "VW_KRH_EMP_TCOLCON_DOCREF docref on (docref.BDCODEMP = col.BDCODEMP and docref.BDCODCOL = "
              "col.BDCODCOL) left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS fgts on (fgts.BDCODEMP = col.BDCODEMP and "
              "fgts.BDCODCOL = col.BDCODCOL) left outer join VW_TEMPRESAS_REF emp on (emp.BDCODEMP = col.BDCODEMP) "
              "left outer join VW_KRHF_BASE_TEMPSEFIP emprh on (emprh.BDCODEMP = col.BDCODEMP) left outer join "
              "tempresas empx on (empx.BDCODEMP = col.BDCODEMP) left outer join tuf uf on (uf.BDCODUF = "
              "emprh.bdcoduf) left outer join krh_emp_trescisao resc on (resc.BDCODEMP = col.BDCODEMP and "
              "resc.BDCODCOL = col.BDCODCOL) order by col.bdcodemp, col.bdcodcol, ext.bddata");
    // Per employee: the lines in date order, the balance after each, the totals on every line.
    std::map<std::pair<int, int>, int> linhas;
    // Sums the line values as they are read; the pass below compares it with the totals, so it has
    // to be complete before that pass starts.
    std::map<std::pair<int, int>, double> soma;
    std::pair<int, int> anterior{0, 0};
    for (s->First(); !s->Eof(); s->Next()) {
        const std::pair<int, int> k{s->FN("BDCODEMP").AsInteger(), s->FN("BDCODCOL").AsInteger()};
        // Checked only when the employee changes. The keys must rise, so an employee whose lines
        // were split into two groups would fail here; the starting pair of zeros is below every
        // key in the data.
        if (k != anterior) { EXPECT_LT(anterior, k); }
        anterior = k;
        ++linhas[k];
        soma[k] += s->FN("BDVALOR").AsFloat();
        // A tolerance is used because both sides are sums of floating point values.
        EXPECT_NEAR(s->FN("BDACUMULADO").AsFloat(), soma[k], 1e-9);
        EXPECT_DOUBLE_EQ(s->FN("BDVALORJAM").AsFloat(), 0);
        EXPECT_EQ(s->FN("BDCNPJEMP").AsString(), "0" + std::to_string(k.first));
    }
    // Employee 1 of each company: 14 monthly lines and the 13th's; employee 2 of company 1: 14;
    // employee 3: 2, terminated.
    EXPECT_EQ(linhas, (std::map<std::pair<int, int>, int>{{{1, 1}, 15}, {{1, 2}, 14}, {{1, 3}, 2}, {{2, 1}, 15},
                                                            {{3, 1}, 15}}));
    // A second pass is needed because the totals stand on every line, the first included, and can
    // be compared only once all the values of the employee have been added.
    for (s->First(); !s->Eof(); s->Next()) {
        const std::pair<int, int> k{s->FN("BDCODEMP").AsInteger(), s->FN("BDCODCOL").AsInteger()};
        SCOPED_TRACE(std::to_string(k.first) + "/" + std::to_string(k.second));
        EXPECT_NEAR(s->FN("BDVALORDEPOSITO").AsFloat(), soma[k], 1e-9);
        EXPECT_NEAR(s->FN("BDSALDO").AsFloat(), soma[k], 1e-9);
    }
    // The inner parentheses are required: without them the macro would take the comma inside the
    // braces as the end of its first argument.
    EXPECT_DOUBLE_EQ((soma[{1, 1}]), 1200);
    // 8% of 2000 in 201601 is 160 and 8% of 1000 in 201602 is 80.
    EXPECT_DOUBLE_EQ((soma[{1, 3}]), 240);
    // Employee 3 has two lines; the search must stop on the first, January's, for the movement
    // text below to match.
    s->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(3)});
    EXPECT_FALSE(s->FN("BDDATARESCISAO").IsNull());
    EXPECT_EQ(s->FN("BDMOVIMENTACAO").AsString(), "Depósito 01/2016");
}

TEST_F(SaldoRescisorioTest, StatementWithEveryFilter) {
    // Employees 1 and 2 of company 1 share the cost centre, class, union and function; only
    // employee 1 matches all of them.
    Script({"insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC) values (1, 1, 1, 5)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC) values (1, 2, 1, 5)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 201501, 7)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 2, 201501, 7)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 201501, 3)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 2, 201501, 4)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODTFUC) values (1, 1, '01/02/2015', "
            "9)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODTFUC) values (1, 2, '01/02/2015', "
            "9)"});
    std::unique_ptr<TSaldoRescisorio> s(TSaldoRescisorio::CreateMgr(nullptr, false));
    SQLGravado sql;
    // The filters name bare columns; the select adds the alias of the view that holds each one and
    // writes the column in capitals, as with bdcodcla. Union 3 is what separates the two
    // employees, since employee 2 was given 4.
    s->SelectExtratoFGTS(1, "BDCODEMP = 1", "BDCODCOL in (1, 2, 3)", 201602, "BDCODTPCC in (5)", "bdcodcla = 7",
                         "BDCODSINTRAB = 3", "BDCODTFUC = 9", tcSomenteAtivos);
    const std::string wSQL = sql.Textos().back();
    // The cost centre is not a condition of the outer select but the fourth argument of the
    // procedure. Asking for active employees adds a join over the whole month, and 201602 ends on
    // the 29th because 2016 is a leap year.
    EXPECT_NE(wSQL.find("from KRHF_SP_EXTRATO_FGTS('BDCODEMP = 1', 'BDCODCOL in (1, 2, 3)', 201602, 'BDCODTPCC in "
                        "(5)') ext join SP_SOMENTE_ATIVOS('02/01/2016', '02/29/2016') FILTRO on (FILTRO.BDCODEMP = "
                        "ext.BDCODEMP and FILTRO.BDCODCOL = ext.BDCODCOL) join KRH_EMP_TCOLCON col on"),
              std::string::npos);
    // These three views are joined only because the class, union and function filters were given;
    // the text without filters has none of them.
    EXPECT_NE(wSQL.find("resc.BDCODCOL = col.BDCODCOL) left outer join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on "
                        "(COLCONVINC.BDCODEMP = col.BDCODEMP and COLCONVINC.BDCODCOL = col.BDCODCOL) left outer join "
                        "VW_KRH_EMP_TCOL_VINC COLVINC on (COLVINC.BDCODEMP = col.BDCODEMP and COLVINC.BDCODCOL = "
                        "col.BDCODCOL) left outer join VW_KRH_EMP_TCOL_VINCDIA COLVINCDIA on (COLVINCDIA.BDCODEMP = "
                        "col.BDCODEMP and COLVINCDIA.BDCODCOL = col.BDCODCOL) where COLCONVINC.BDCODCLA = 7 and "
                        "COLVINC.BDCODSINTRAB = 3 and COLVINCDIA.BDCODTFUC = 9 order by emp.bdnomemp, col.bdcodemp, "
                        "colcad.bdnomcol, col.bdcodcol, ext.bddata"),
              std::string::npos);
    // The 14 monthly lines of employee 1 and the one for the 13th.
    EXPECT_EQ(s->RecordCount(), 15);
    for (s->First(); !s->Eof(); s->Next()) {
        EXPECT_EQ(s->FN("BDCODEMP").AsInteger(), 1);
        EXPECT_EQ(s->FN("BDCODCOL").AsInteger(), 1);
    }

    // Without the union, employee 2 comes too; employee 3, terminated before the month, is not
    // active; the cost centre alone still leaves employee 3 out.
    s->SelectExtratoFGTS(0, "BDCODEMP = 1", "", 201602, "BDCODTPCC = 5", "", "", "", tcTodosFuncionarios);
    // Employee 1 brings 15 lines and employee 2 brings 14; employee 3 has no cost centre row, so
    // this filter drops that employee.
    EXPECT_EQ(s->RecordCount(), 15 + 14);
    s->SelectExtratoFGTS(0, "BDCODEMP = 1", "", 201603, "", "", "", "", tcSomenteAtivos);
    // No payroll exists for 201603, so the lines are those up to 201602. Employee 3 left on 15
    // February and is out because the period tested is March.
    EXPECT_EQ(s->RecordCount(), 15 + 14);

    // A quote in a text cannot leave its argument, and the procedure refuses what is no condition.
    EXPECT_ANY_THROW(s->SelectExtratoFGTS(0, "BDCODEMP = 1') ext, rdb$database x --", "", 201602, "", "", "", "",
                                          tcTodosFuncionarios));
    // The text is recorded even though the call throws. The quote typed in the filter comes out
    // doubled, so the rest of the filter stays inside the first argument and the null of the empty
    // second one follows it.
    EXPECT_NE(sql.Textos().back().find("KRHF_SP_EXTRATO_FGTS('BDCODEMP = 1'') ext, rdb$database x --', null"),
              std::string::npos);
}
