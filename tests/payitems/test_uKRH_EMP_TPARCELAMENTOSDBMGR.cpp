// Installment deductions: generating the installments (numbers, last competence, single
// competence, results kept across a regeneration, a failure that changes nothing) and the
// queries of the calculations, the payslip, the termination receipt and the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uKRH_EMP_TPARCELAMENTOSDBMGR.h"
#include "payitems/uKRH_EMP_TPARCELAMENTOS_ITENSDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
// Every deduction gets the same plan, 10 installments of 150 from 202401, so a test that sees
// other numbers knows they came from GravaParcelamentos. The contract and the flag are text
// columns and go through QuotedStr; the flag is the word TRUE or FALSE, not a boolean.
std::string InsereParcelamento(int prEmp, int prCol, int prParc, int prVer, const std::string& prConsig = "FALSE",
                               const std::string& prContrato = "C1") {
    return "insert into KRH_EMP_TPARCELAMENTOS (BDCODEMP, BDCODCOL, BDCODPARC, BDCODVER, BDQTDMESESPAR, "
           "BDVALORPARC, BDREFINIPAR, BDCONTRATOPAR, BDECONSIGNADO, BDDESCBANCOECONSIGNADO) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " + IntToStr(prParc) + ", " + IntToStr(prVer) +
           ", 10, 150, 202401, " + QuotedStr(prContrato) + ", " + QuotedStr(prConsig) + ", 'Banco do serviço')";
}

// The installments of a deduction as "number/month/value/discounted".
std::vector<std::string> Parcelas(TDAOFactory& prMgr, int prEmp, int prCol, int prParc) {
    // Sorted by installment number, since the tests compare whole lists by position and read the
    // first and last element.
    prMgr.CommandText("select * from KRH_EMP_TPARCELAMENTOS_ITENS where BDCODEMP = " + IntToStr(prEmp) +
                          " and BDCODCOL = " + IntToStr(prCol) + " and BDCODPARC = " + IntToStr(prParc) +
                          " order by BDPARCELAPI",
                      0);
    std::vector<std::string> out;
    // The fourth part appears only when BDVALORDESC is not null. "1/202402/100" is thus an
    // installment without a result, and "1/202402/100/149.99" one that kept its result.
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next())
        out.push_back(prMgr.FN("BDPARCELAPI").AsString() + "/" + prMgr.FN("BDREFPI").AsString() + "/" +
                      FloatToStrDot(prMgr.FN("BDVALORPI").AsFloat()) +
                      (prMgr.FN("BDVALORDESC").IsNull() ? "" : "/" + CurrToStrDot(prMgr.FN("BDVALORDESC").AsCurrency())));
    return out;
}
}  // namespace

class ParcelamentosTest : public DbTest {
protected:
    // Runs before each test, because the tests write to both tables. Installments are deleted
    // before the deductions they hang on. Three deductions remain, none with installments:
    // employee 10 in companies 1 and 9, and the worker credit of employee 20, whose contract CT9
    // ties it to the service's row in a later test.
    void SetUp() override {
        Script({"delete from KRH_EMP_TPARCELAMENTOS_ITENS", "delete from KRH_EMP_TPARCELAMENTOS",
                InsereParcelamento(1, 10, 1, 500), InsereParcelamento(9, 10, 1, 500),
                InsereParcelamento(1, 20, 1, 600, "TRUE", "CT9")});
    }
};

TEST_F(ParcelamentosTest, GenerationNumbersMonthsAndLastCompetence) {
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    auto* q = TSQLMGR::CreateMgr(&owner);
    // After the value come four switches: a single competence to write (0 writes the whole plan),
    // the competence of installment 1 for counting, the flag that keeps results, and the last
    // competence allowed (0 sets no limit).
    it->GravaParcelamentos(1, 10, 202401, 10, 1, Currency(150), 0, 0, false, 0);
    auto p = Parcelas(*q, 1, 10, 1);
    // An ASSERT, because front() and back() on an empty list would be undefined.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p.front(), "1/202401/150");
    EXPECT_EQ(p.back(), "10/202410/150");
    // Crossing the year, and stopping after the last competence.
    it->GravaParcelamentos(1, 10, 202311, 10, 1, Currency(150), 0, 0, false, 202402);
    // Ten installments were asked for, but the limit 202402 is included and cuts the plan to four:
    // November, December, January, February. The ten rows of the first call are gone, so a
    // whole-plan call replaces what was there.
    EXPECT_EQ(Parcelas(*q, 1, 10, 1),
              (std::vector<std::string>{"1/202311/150", "2/202312/150", "3/202401/150", "4/202402/150"}));
    // January to June 2024 with the last month included gives six of the ten.
    it->GravaParcelamentos(1, 10, 202401, 10, 1, Currency(150), 0, 0, false, 202406);
    EXPECT_EQ(Parcelas(*q, 1, 10, 1).size(), 6u);
    // Deduction 0: the employee's latest deduction, or 1 without any.
    it->GravaParcelamentos(1, 30, 202401, 2, 0, Currency(50), 0, 0, false, 0);
    EXPECT_EQ(Parcelas(*q, 1, 30, 1), (std::vector<std::string>{"1/202401/50", "2/202402/50"}));
}

TEST_F(ParcelamentosTest, SingleCompetenceReusesOrCountsTheNumber) {
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    auto* q = TSQLMGR::CreateMgr(&owner);
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(150), 0, 0, false, 0);
    // February already has a row, so its number 2 stays and only the value changes, to 200.
    // Installments 1 and 3 are untouched, unlike with a whole-plan call.
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(200), 202402, 0, false, 0);
    // May has no row, so the number is counted from the first month: 202401 is 1, which makes
    // 202405 number 5. Number 4 stays a gap in the list.
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(80), 202405, 0, false, 0);
    EXPECT_EQ(Parcelas(*q, 1, 10, 1),
              (std::vector<std::string>{"1/202401/150", "2/202402/200", "3/202403/150", "5/202405/80"}));
    // Counted from installment 1's competence when given.
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(80), 202406, 202312, false, 0);
    // From 202312 as installment 1, June 2024 is six months later and gets number 7; counted from
    // 202401 it would have been 6.
    EXPECT_EQ(Parcelas(*q, 1, 10, 1).back(), "7/202406/80");
}

TEST_F(ParcelamentosTest, ResultsAreKeptByCompetenceToTheCent) {
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    auto* q = TSQLMGR::CreateMgr(&owner);
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(150), 0, 0, false, 0);
    // The odd cents, 149.99 and 0.01, would show a rounding on the way through the regeneration.
    // Only company 1 has installments here, so the condition needs no company.
    Script({"update KRH_EMP_TPARCELAMENTOS_ITENS set BDVALORDESC = 149.99, BDDESCCALCPAR = 'Parcial', "
            "BDMAXIMOPAR_FER = 0.01 where BDREFPI = 202402 and BDCODCOL = 10"});
    // Starting a month later: February is in both, January goes, April is new.
    it->GravaParcelamentos(1, 10, 202402, 3, 1, Currency(100), 0, 0, true, 0);
    // February was installment 2 and is now 1, yet it carries 149.99. The result follows the
    // month, not the number, while the value is the new 100.
    EXPECT_EQ(Parcelas(*q, 1, 10, 1),
              (std::vector<std::string>{"1/202402/100/149.99", "2/202403/100", "3/202404/100"}));
    q->CommandText("select BDDESCCALCPAR, BDMAXIMOPAR_FER from KRH_EMP_TPARCELAMENTOS_ITENS where BDREFPI = 202402 "
                   "and BDCODCOL = 10",
                   0);
    EXPECT_EQ(q->FN("BDDESCCALCPAR").AsString(), "Parcial");
    EXPECT_EQ(CurrToStrDot(q->FN("BDMAXIMOPAR_FER").AsCurrency()), "0.01");
    // Without the flag the results go.
    it->GravaParcelamentos(1, 10, 202402, 3, 1, Currency(100), 0, 0, false, 0);
    EXPECT_EQ(Parcelas(*q, 1, 10, 1).front(), "1/202402/100");
}

TEST_F(ParcelamentosTest, AFailureMidWriteLeavesTheInstallmentsAsTheyWere) {
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    auto* q = TSQLMGR::CreateMgr(&owner);
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(150), 0, 0, false, 0);
    // Gives all three installments a result, so the final comparison also shows whether results
    // survive the failed call.
    Script({"update KRH_EMP_TPARCELAMENTOS_ITENS set BDVALORDESC = 10 where BDCODCOL = 10 and BDCODEMP = 1"});
    // Firebird does not test stored rows when a CHECK is added, so the present installment 3
    // stays, while writing a new one with number 3 or more fails.
    Script({"alter table KRH_EMP_TPARCELAMENTOS_ITENS add constraint CK_TESTE_PARCELA check (BDPARCELAPI < 3)"});
    EXPECT_ANY_THROW(it->GravaParcelamentos(1, 10, 202401, 5, 1, Currency(99), 0, 0, true, 0));
    // Dropped before the comparison because the constraint belongs to the table and would break
    // later tests. The expectation above is not an ASSERT, so this line runs even when nothing was
    // thrown.
    Script({"alter table KRH_EMP_TPARCELAMENTOS_ITENS drop constraint CK_TESTE_PARCELA"});
    // A single 99, a missing row or a lost "/10" would mean that part of the failed regeneration
    // stayed.
    EXPECT_EQ(Parcelas(*q, 1, 10, 1),
              (std::vector<std::string>{"1/202401/150/10", "2/202402/150/10", "3/202403/150/10"}));
}

TEST_F(ParcelamentosTest, CompanyAndEmployeeZeroMeanAnyNine) {
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    it->GravaParcelamentos(1, 10, 202401, 2, 1, Currency(150), 0, 0, false, 0);
    it->GravaParcelamentos(9, 10, 202401, 2, 1, Currency(150), 0, 0, false, 0);
    auto* m = TKRH_EMP_TPARCELAMENTOSMGR::CreateMgr(&owner, false);
    // The deductions manager returns a row per installment: two for company 9, four over both
    // companies. Employee 20's deduction has no installments here and adds none. The last case
    // yields nothing for 202402 although both companies have an installment in that month; the
    // deductions themselves start in 202401.
    struct Caso {
        int Emp, Col, Ref;
        bool Exato;
        int Linhas;
    } casos[] = {{9, 0, 0, false, 2}, {0, 0, 0, false, 4}, {1, 10, 202401, true, 2}, {0, 10, 202402, false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Emp) + "/" + IntToStr(c.Col) + "/" + IntToStr(c.Ref));
        m->CarregarRegistrosEmpCol(c.Emp, c.Col, c.Ref, c.Exato);
        EXPECT_EQ(m->RecordCount(), c.Linhas);
    }
    // Here the month is the installment's own: 202402 leaves January out and one row remains. The
    // exact 202401 below finds one row in each company.
    it->CarregarRegistrosEmpCol(9, 0, 202402, false);
    EXPECT_EQ(it->RecordCount(), 1);
    it->CarregarRegistrosEmpCol(0, 0, 202401, true);
    EXPECT_EQ(it->RecordCount(), 2);
}

TEST_F(ParcelamentosTest, QueriesOfTheCalculationsAndReceipts) {
    // The service's row meets employee 20's deduction through the contract CT9. Its total of 24
    // differs on purpose from the 10 stored in the deduction, and only employee 20 has a
    // termination.
    Script({"insert into KRH_IMP_ECONSIGNADO (BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDREF, BDDATAINI, BDTOTALPAR) "
            "values (1, 20, 'CT9', 202401, '2023-12-15', 24)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 20, '2024-02-20')"});
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(150), 0, 0, false, 0);
    it->GravaParcelamentos(1, 20, 202401, 3, 1, Currency(300), 0, 0, false, 0);
    Script({"update KRH_EMP_TPARCELAMENTOS_ITENS set BDVALORDESC_NOR = 100 where BDCODCOL = 20 and BDREFPI = 202402"});
    auto* m = TKRH_EMP_TPARCELAMENTOSMGR::CreateMgr(&owner, false);
    auto* q = TSQLMGR::CreateMgr(&owner);

    // The payroll's installments: worker credit first, with the service's start and bank.
    q->CommandText(m->GetSelectCalculo("BDCODEMP = 1", "", 202402, false), 0);
    // Two of the three installments of each employee.
    ASSERT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 20);
    EXPECT_EQ(q->FN("BDNOMBAN").AsString(), "Banco do serviço");
    EXPECT_FALSE(q->FN("BDDATAINI").IsNull());
    // With the exact flag, month 0 is matched as it stands and finds nothing, though employee 20
    // has three installments.
    q->CommandText(m->GetSelectCalculo("BDCODEMP = 1", "BDCODCOL = 20", 0, true), 0);
    EXPECT_EQ(q->RecordCount(), 0);

    // The vacation calculation's worker-credit installments, with the balance still due.
    EXPECT_EQ(m->GetSelect_Calculo_Ferias("BDCODEMP = 1", "", 202402),
              "SELECT * FROM SP_KRH_PARCEL_CREDTRAB_FERIAS('PARCI.BDCODEMP = 1', null, 202402)");
    q->CommandText(m->GetSelect_Calculo_Ferias("BDCODEMP = 1", "", 202402), 0);
    ASSERT_EQ(q->RecordCount(), 1);
    // February's 300 less the 100 already taken in BDVALORDESC_NOR.
    EXPECT_EQ(CurrToStrDot(q->FN("BDSALDOPI").AsCurrency()), "200");
    // A text that is more than one plain condition must raise; building the statement and running
    // it are in one expression, so either may do it.
    EXPECT_ANY_THROW(q->CommandText(m->GetSelect_Calculo_Ferias("1=1) or (1=1", "", 202402), 0));

    q->CommandText(m->GetSelect_Calc_Individual(1, 20, 202402), 0);
    EXPECT_EQ(q->RecordCount(), 1);
    q->CommandText(m->GetSelect_Calc_Individual_Novo(1, 20, 202402), 0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDNOMBAN").AsString(), "Banco do serviço");

    // Termination receipt: the employee condition counts only with a company condition.
    m->Select_ParcelamentosRescisao_CT(true, "", "BDCODCOL = 99", 202401, 202403);
    // Employee 20's three installments; the condition on employee 99 was ignored because the
    // company condition is empty. With a company given, the next call applies it and finds
    // nothing.
    EXPECT_EQ(m->RecordCount(), 3);
    m->Select_ParcelamentosRescisao_CT(true, "BDCODEMP = 1", "BDCODCOL = 99", 202401, 202403);
    EXPECT_EQ(m->RecordCount(), 0);
    m->Select_ParcelamentosRescisao_CT(false, "", "", 202401, 202403);
    EXPECT_EQ(m->RecordCount(), 0);

    // Payslip: not worker credit; worker credit: the first not fully discounted.
    it->Select_ReciboSalario(1, 0, 0, 202402);
    ASSERT_EQ(it->RecordCount(), 1);
    EXPECT_EQ(it->FN("BDCODCOL").AsInteger(), 10);
    EXPECT_EQ(it->FN("BDECONSIGNADO").AsString(), "FALSE");
    it->Select_ReciboSalarioConsignado(1, 20, 0);
    ASSERT_EQ(it->RecordCount(), 1);
    // Installment 1 has no discount at all, so it comes before February, which has 100 of its 300.
    EXPECT_EQ(it->FN("BDPARCELAPI").AsInteger(), 1);
    EXPECT_EQ(it->FN("BDQTDMESESPAR").AsInteger(), 24);  // the service's total
}

TEST_F(ParcelamentosTest, EntryGridSummaryAndReport) {
    // Makes 501 the mirror of pay item 500. Pay item 600 of the worker credit gets none.
    Script({"insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODCVE, BDCODVERCVE) values (1, 1, 500, 1, "
            "501)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 10, 'Ana')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 10, 202001, 'Ana')"});
    TComponent owner;
    auto* it = TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CreateMgr(&owner, true);
    it->GravaParcelamentos(1, 10, 202401, 3, 1, Currency(150), 0, 0, false, 0);
    it->GravaParcelamentos(1, 20, 202401, 3, 1, Currency(300), 0, 0, false, 0);

    // The grid: the installments, then the same with the mirror pay item; worker credit left out.
    it->SelectStringGrid(1, 0, 202402);
    // One February installment of employee 10, listed once under 500 and once under 501.
    ASSERT_EQ(it->RecordCount(), 2);
    it->First();
    EXPECT_EQ(it->FN("BDCODVER").AsInteger(), 500);
    it->Next();
    EXPECT_EQ(it->FN("BDCODVER").AsInteger(), 501);

    // Two employees times two months gives four. With the last argument 0, the next call returns
    // no rows but keeps the columns, which the TemCampo check relies on.
    it->Select_Resumo("1", "10, 20", 202402, 202403, 1);
    EXPECT_EQ(it->RecordCount(), 4);
    it->Select_Resumo("1", "10", 0, 0, 0);
    EXPECT_EQ(it->RecordCount(), 0);
    EXPECT_TRUE(it->TemCampo("BDQTDMESESPAR"));
    EXPECT_THROW(it->Select_Resumo("1) or (1=1", "", 0, 0, 1), Exception);
    it->SelectConsultaRef(1, 0, 202403);
    EXPECT_EQ(it->RecordCount(), 2);

    auto* m = TKRH_EMP_TPARCELAMENTOSMGR::CreateMgr(&owner, false);
    // The month 202402 belongs to both halves of the plan: January and February up to it, February
    // and March from it on.
    struct Caso {
        TTipoRelParcelamentos Tipo;
        int Linhas;
    } casos[] = {{relparTodos, 3}, {relparAteCompetencia, 2}, {relparRestantes, 2}, {relparMesAtual, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        m->Select_Relatorio("BDCODEMP = 1", "BDCODCOL = 10", 202402, c.Tipo, 1, tcTodosFuncionarios, "", "", "");
        EXPECT_EQ(m->RecordCount(), c.Linhas);
    }
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Ana");
    m->Select_Relatorio("", "", 202402, relparTodos, 0, tcTodosFuncionarios, "BDCODSINTRAB = 3", "", "");
    EXPECT_EQ(m->RecordCount(), 0);
    // This query returns installments, three for each of company 1's two deductions. The later
    // ones return deductions: three, company 9's included although it has no installments in this
    // test.
    m->SelectConsulta(1, 0, 0);
    EXPECT_EQ(m->RecordCount(), 6);
    m->Select_Edit(1, 20, 1);
    EXPECT_EQ(m->GetCONTRATOPAR(), "CT9");
    m->SelectConsultaRef(0, 0, 202401);
    EXPECT_EQ(m->RecordCount(), 3);
    m->CarregarRegistros();
    EXPECT_EQ(m->RecordCount(), 3);
}
