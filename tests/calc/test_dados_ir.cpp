// The income-tax data of the stored results (SP_KRHF_DADOS_IR_*, KRH_FN_IR_PARCELA,
// KRH_SP_IR_COLABORADORES) and the staff movement (SP_KRHF_MOVIMENTACAO_COL), run on the schema.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {
// Turns a number into text so that it can be pasted into a statement.
std::string DadosIRS(int v) { return IntToStr(v); }
}  // namespace

// The rows are inserted once for the whole suite and shared by its tests, which only read them. A
// test that changed a payroll row would alter the results of the others.
class DadosIRTest : public DbTest {
protected:
    // Hides the base class function of the same name, so it has to call that one itself, and
    // first, before any script runs.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Company 3 is a branch of company 1 through BDCODMATRIZ. The March payrolls of employees
        // 1, 4 and 5 are paid on 5 April, and that of employee 3 on 25 March. This difference is
        // what separates a selection by payment month from one by competence.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (3, 'Filial', 1)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDMATRICULA) values (1, 1, 0, "
            "'2020-01-10', 'M1')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDMATRICULA) values (1, 2, 0, "
            "'2023-03-06', 'M2')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDMATRICULA) values (1, 3, 0, "
            "'2020-01-10', 'M3')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDMATRICULA) values (3, 4, 0, "
            "'2020-01-10', 'M4')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDMATRICULA) values (2, 5, 0, "
            "'2020-01-10', 'M5')",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCENTRO, BDCODTPCC, BDCODCLA) values "
            "(1, 1, 202001, 1, 10, 4)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA) values (1, 10, '1.01', 'Oficina')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (1, 0)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (2, 1)",
            // 3 terminated in March; 2 admitted in March.
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 3, 1, '2023-03-20')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (1, '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (2, '9.010.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (3, '9.010.1.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (4, '3.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (5, '5.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (6, '0.030.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (7, '0.050.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (8, '0.001.0.0.002')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (1, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (2, 200001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (3, 200001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (4, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (5, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (6, 200001, 1, 0)",
            // 7: a deduction with income-tax incidence; 8: an earning that loses its incidence in 2023.
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (7, 200001, 1, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (8, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (8, 202301, 0, 0)",
            // Payroll of March for 1 (paid in April) and for 3 (terminated; its 13th salary with it).
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDDEPFN) values (1, 1, "
            "202303, '2023-04-05', 189.59)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 1, 3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 2, 300)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 3, 100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 4, 900)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 6, 250)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 7, 40)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 8, 77)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 3, 202303, "
            "'2023-03-25')",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 3, 202303, 1, 1000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 3, 202303, 5, 250)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (3, 4, 202303, "
            "'2023-04-05')",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (3, 4, 202303, 1, 500)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (2, 5, 202303, "
            "'2023-04-05')",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (2, 5, 202303, 1, 700)",
        });
    }
    // company, employee, kind -> taxable income, INSS, dependants, court pension, tax.
    using TLinhas = std::map<std::tuple<int, int, int>, std::tuple<double, double, double, double, double>>;
    // Runs a query and indexes its rows by company, employee and kind. Two rows with the same key
    // would collapse into the later one, so the size counts distinct keys. Looking up a missing
    // key in the result inserts a row of zeros, which is why the tests check the size before they
    // read values.
    TLinhas Abre(const std::string& prSQL) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL, 0);
        TLinhas r;
        for (q->First(); !q->Eof(); q->Next())
            r[{q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger(), q->FN("BDTIPO").AsInteger()}] = {
                q->FN("BDRENDTRIBUTAVEL").AsFloat(), q->FN("BDINSS").AsFloat(), q->FN("BDDEP").AsFloat(),
                q->FN("BDPENJUD").AsFloat(), q->FN("BDIR").AsFloat()};
        return r;
    }
};

// The class is read by its segments. Under 9.010 the third one decides: 0 gives part 1 and 1 gives
// part 2, whatever the fourth is, even a letter. Under 0.030.1 the fourth decides: 2 gives part 5
// and 1 gives none. An ordinary earning such as 0.001 also gives 0.
TEST_F(DadosIRTest, WhatAPayItemIsToTheIncomeTax) {
    struct {
        const char* Clas;
        int Parcela;
    } casos[] = {{"9.010.0.3.001", 1}, {"9.010.1.A.001", 2}, {"5.001.8.0.001", 3}, {"2.001.1.1.001", 4},
                 {"0.030.1.2.001", 5}, {"4.009.0.0.001", 5}, {"0.030.1.1.001", 0}, {"0.001.0.0.001", 0}};
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Clas);
        // RDB$DATABASE is Firebird's system table with exactly one row, so the function is
        // evaluated once.
        q->CommandText(std::string("select KRH_FN_IR_PARCELA('") + c.Clas + "') P from RDB$DATABASE", 0);
        EXPECT_EQ(q->FN("P").AsInteger(), c.Parcela);
    }
}

// The monthly payroll by kind: the ordinary month with its vacation pay apart, the termination
// without its 13th salary (given by the 13th-salary procedure); by payment or by competence.
TEST_F(DadosIRTest, MonthlyPayrollByKind) {
    // The payroll of March is found under 202304 because it was paid on 5 April. The column may
    // carry the FOL alias, as here, or stand without one, as in the calls below.
    auto l = Abre("select * from SP_KRHF_DADOS_IR_FN('FOL.BDCODEMP = 1', null, 202304, 202304, 0, null, 0, 0, 0, true)");
    // One employee gives two rows: kind 1 for the month and kind 4 for the vacation pay. Employee
    // 3 was paid in March and is not among them.
    ASSERT_EQ(l.size(), 2u);
    // 3000 earning - 40 deduction with incidence; the 77 lost its incidence in 2023.
    EXPECT_EQ(l[(std::tuple<int, int, int>{1, 1, 1})], (std::tuple<double, double, double, double, double>{2960, 300, 189.59, 250, 100}));
    // The 900 of item 4 is a row of its own and is not part of the 2960. The deductions stay on
    // the row of the month.
    EXPECT_EQ(l[(std::tuple<int, int, int>{1, 1, 4})], (std::tuple<double, double, double, double, double>{900, 0, 0, 0, 0}));
    // By payment month March holds only the terminated employee's month; by competence both.
    l = Abre("select * from SP_KRHF_DADOS_IR_FN('BDCODEMP = 1', null, 202303, 202303, 0, null, 0, 0, 0, true)");
    // Employee 1 was paid in April, which leaves employee 3.
    ASSERT_EQ(l.size(), 1u);
    // Kind 100 is the termination. Its income is 1000; the 250 of the 13th salary is left out.
    EXPECT_EQ(std::get<0>(l[(std::tuple<int, int, int>{1, 3, 100})]), 1000);
    // The 1 in the eighth argument selects by competence, which brings in employee 1 beside
    // employee 3. The false at the end drops the vacation row, which would otherwise make three.
    l = Abre("select * from SP_KRHF_DADOS_IR_FN('BDCODEMP = 1', null, 202303, 202303, 0, null, 0, 1, 0, false)");
    EXPECT_EQ(l.size(), 2u);   // without the vacation pay
    l = Abre("select * from SP_KRHF_DADOS_IR_13('BDCODEMP = 1', null, 202303, 202303, 0, null, true)");
    ASSERT_EQ(l.size(), 1u);
    // The same termination payroll seen from the other procedure: kind 101 with the 250 that kind
    // 100 left out. Together the two rows give the 1250 earned, with nothing counted twice.
    EXPECT_EQ(std::get<0>(l[(std::tuple<int, int, int>{1, 3, 101})]), 250);
}

// Companies: a condition, the selected-companies table, a head office with its branches, all;
// the employee condition, the registration number; an unsafe condition refused.
TEST_F(DadosIRTest, WhoseDataComeBack) {
    // Cleared before the insert, so that company 2 is the only one selected when the table name is
    // passed in place of a condition.
    Script({"delete from TMP_EMPRESAS_SELECT", "insert into TMP_EMPRESAS_SELECT (BDCODEMP) values (2)"});
    // The expected sizes follow from the rows paid in April: two for employee 1 (month and
    // vacation) and one each for employees 4 and 5. Company 1 alone gives 2, with its branch 3,
    // companies 1 and 2 together 3, and all companies 4.
    struct {
        // These hold SQL text with its own quotes, or the word null, because they are pasted into
        // the call as they are.
        const char *Emp, *Col, *Mat;
        int Filiais;
        size_t Linhas;
    } casos[] = {{"'BDCODEMP = 1'", "null", "null", 0, 2}, {"'BDCODEMP = 1'", "null", "null", 1, 3},
                 {"'FOL.BDCODEMP in (1, 2)'", "null", "null", 0, 3}, {"'TMP_EMPRESAS_SELECT'", "null", "null", 0, 1},
                 {"''", "null", "null", 0, 4}, {"''", "'FOL.BDCODCOL = 1'", "null", 0, 2},
                 {"''", "'BDCODCOL = 5 or FO.BDCODCOL is null'", "null", 0, 1}, {"''", "null", "'M4'", 0, 1}};
    // The filters are tried one at a time on the same month, so a wrong size points to the filter
    // named in the trace.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + c.Col + c.Mat);
        auto l = Abre(std::string("select * from SP_KRHF_DADOS_IR_FN(") + c.Emp + ", " + c.Col +
                      ", 202304, 202304, " + DadosIRS(c.Filiais) + ", " + c.Mat + ", 0, 0, 0, true)");
        EXPECT_EQ(l.size(), c.Linhas);
    }
    // Three shapes that are not plain conditions on codes: a subquery, a statement end followed by
    // a comment mark, and a text concatenation. They are passed to the AD procedure, over a whole
    // year.
    for (const char* ruim : {"'BDCODEMP = 1 or exists (select 1 from RDB$USERS)'", "'1 = 1; --'",
                             "'BDCODEMP = ''x'' || ''y'''"}) {
        SCOPED_TRACE(ruim);
        // Any kind of exception passes, so this checks the refusal and not its message.
        EXPECT_ANY_THROW(Abre(std::string("select * from SP_KRHF_DADOS_IR_AD(") + ruim + ", null, 202301, 202312, 0, "
                              "null, true)"));
    }
}

// Admissions, terminations, staff at the month's end, per cost centre.
TEST_F(DadosIRTest, StaffMovement) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select * from SP_KRHF_MOVIMENTACAO_COL(202303, 202304, 'BDCODEMP = 1', 1, 0, '', 0, 0, 0, 0, 1, 0)", 0);
    // Keyed by month, cost centre and movement code. Centre 0 collects the employees without one.
    std::map<std::tuple<int, int, int>, int> m;
    std::string desc;
    for (q->First(); !q->Eof(); q->Next()) {
        // Adds up instead of assigning, so several rows with the same key become one total. A new
        // key starts at zero.
        m[{q->FN("BDREF").AsInteger(), q->FN("BDCODTPCC").AsInteger(), q->FN("BDCODMOV").AsInteger()}] +=
            q->FN("BDQTDADE").AsInteger();
        // Keeps the description of movement 1, to check that its accented text survives the way
        // from the procedure to the program.
        if (q->FN("BDCODMOV").AsInteger() == 1) desc = q->FN("BDDESC").AsString();
    }
    EXPECT_EQ(desc, "Admissões");
    EXPECT_EQ((m[{202303, 0, 1}]), 1);    // 2 admitted
    EXPECT_EQ((m[{202303, 0, 2}]), 1);    // 3 terminated
    EXPECT_EQ((m[{202303, 0, 4}]), 1);    // 2 on the staff at the end (3 left before)
    EXPECT_EQ((m[{202303, 10, 4}]), 1);   // 1 under its cost centre
    // A key that did not come back also reads as 0, so this holds whether the procedure gives a
    // zero row or none at all.
    EXPECT_EQ((m[{202304, 0, 1}]), 0);
    // Employee 1 is still on the staff in April, under the same cost centre, with no movement in
    // that month.
    EXPECT_EQ((m[{202304, 10, 4}]), 1);
    // The fourth argument is now 0, which turns off the split by cost centre.
    q->CommandText("select * from SP_KRHF_MOVIMENTACAO_COL(202303, 202303, 'BDCODEMP = 1', 0, 0, '', 0, 0, 0, 0, 1, 0) "
                   "where BDCODMOV = 4", 0);
    // Employees 1 and 2 together in a single row, where the split gave one under centre 10 and one
    // under 0. The field is read straight after the select, without a call to First.
    EXPECT_EQ(q->FN("BDQTDADE").AsInteger(), 2);
}

// The older union view gives net bases by payment month.
TEST_F(DadosIRTest, UnionView) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // BDREF is the payment month, so the March payroll is found under 202304. The sums give one
    // row however many the view holds for the employee.
    q->CommandText("select sum(BDBASEFN) B, sum(BDBASEFERIAS) F, sum(BDIRFN) I from VW_UNION_BASES_IR where BDCODEMP = 1 "
                   "and BDCODCOL = 1 and BDREF = 202304", 0);
    // The base is net: 2960 less 300 INSS, 189.59 for dependants and 250 court pension, which is
    // 2220.41. The tolerance absorbs the rounding of binary fractions.
    EXPECT_NEAR(q->FN("B").AsFloat(), 2960 - 300 - 189.59 - 250, 1e-9);
    // Vacation pay keeps its own base, and none of the deductions of the month is taken from it.
    EXPECT_DOUBLE_EQ(q->FN("F").AsFloat(), 900);
    EXPECT_DOUBLE_EQ(q->FN("I").AsFloat(), 100);
}
