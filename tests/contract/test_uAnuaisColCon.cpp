// The annual income-tax report and the FGTS bases report: the texts compared fragment by fragment, the
// empty results with their columns when no part is asked for, the codes refused before any SQL,
// and the autonomous-worker part run on the schema.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uDialogs_QEV.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Counts the places where p starts in t. The search moves on by one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa". The comparison is case-sensitive,
// which matters below, as the income-tax text writes UNION ALL and the FGTS text union all. An
// empty p would match at every position and give the length of t plus one.
size_t Conta(const std::string& t, const std::string& p) {
    size_t n = 0;
    for (size_t i = t.find(p); i != std::string::npos; i = t.find(p, i + 1)) ++n;
    return n;
}

// The rows are inserted once for the suite and shared by its tests, so a test that adds rows has
// to delete them again. The manager and the company selection are renewed for each test.
class AnuaisTest : public DbTest {
protected:
    // A static function of this name hides the base class's one, and GoogleTest calls the one it
    // finds through the derived class. Without the explicit call below, the base set-up would not
    // run for this suite.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The amounts differ so that a wrong source or column shows up in the totals. For FGTS,
        // March 2024 has 240 in the payroll, 8 for the 13th and 80 in the vacation. For income
        // tax, June 2024 has 700 + 300 of accumulated income, 40 exempt and 999 of plain pay, and
        // August has the claim's 5000 and 2000.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Um Ltda')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '123.456.789-00')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (10, 202001, 'Gil', "
            "'123.456.789-00')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV) values (1, 10, 1, "
            "'2024-05-10', '2024-05-20')",
            // Ana: a monthly payroll with a 13th-salary deposit inside it, and a vacation.
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values (1, 1, 0, "
            "'111.111.111-11', '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Ana')",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN, BDBFGTS13FN, "
            "BDFGTS13FN) values (1, 1, 202403, 3000, 240, 100, 8)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE, BDREFINIFE, "
            "BDBASEFGTSFE, BDVALORFGTSFE) values (1, 1, '2023-01-10', 1, '2024-03-28', 202403, 1000, 80)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDVALORINSS, BDVALORIR, BDREFIRRFESOCIAL, "
            "BDDATAIRRFESOCIAL, BDREFIRSERV) values (1, 10, 1, 110, 50, 202405, '2024-05-20', 202405)",
            // Pay items: salary (taxable), income tax withheld, a cost allowance (exempt, eSocial code 73).
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (1, '0.001.0.0.01', 'Salário')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (2, '9.010.1.1.01', 'IRRF')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (3, '0.002.0.0.01', 'Ajuda de custo')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (1, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (2, 200001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER, BDCODINCIDIRRF) values (3, "
            "200001, 0, 0, 73)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202403, 1, 3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202403, 2, 90)",
            // Accumulated income: an RRA agreement paid in June 2024 for two months of 2023; a plain
            // agreement's complement is no RRA.
            "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDTIPOPROCESSO, BDTOTALDESPJDC) values (1, 1, 1, 500)",
            "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV) values (1, 2)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODACCONV) values (1, 1, "
            "202301, '2024-06-10', 1)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODACCONV) values (1, 1, "
            "202302, '2024-06-10', 1)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODACCONV) values (1, 1, "
            "202303, '2024-06-10', 2)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 1, "
            "202301, '2024-06-10', 1, 700)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 1, "
            "202302, '2024-06-10', 1, 300)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 1, "
            "202302, '2024-06-10', 3, 40)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 1, "
            "202303, '2024-06-10', 1, 999)",
            // A labour claim of Ana's paid in August 2024 under two receipt codes, and one of a person who
            // never was an employee.
            "insert into TRT_CODIGORECEITA_IRRF (BDCODRECEITA, BDCODRECEITAESOC, BDDESCRECEITA) values (56152, 56152, "
            "'Trabalho assalariado')",
            "insert into TRT_CODIGORECEITA_IRRF (BDCODRECEITA, BDCODRECEITAESOC, BDDESCRECEITA) values (188951, 188951, "
            "'RRA')",
            "insert into TRT_CODIGORECEITA_IRRF (BDCODRECEITA, BDCODRECEITAESOC, BDDESCRECEITA) values (593656, 593656, "
            "'Decisão da Justiça do Trabalho')",
            "insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (7, '0001234-56.2023.5.01.0001')",
            "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL) values (1, 7, '111.111.111-11', 1)",
            "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL) values (1, 7, '222.222.222-22')",
            "insert into KRH_EMP_TRECLAMATORIA_IRRF (BDCODEMP, BDCODRT, BDCPFCOL, BDREFPGTO, BDCODRECEITAESOC, "
            "BDIRRFMENSAL, BDVALORIRRF, BDJUROSMORA, BDJUROSMORA13, BDPENSAOMENSAL, BDPENSAO13, BDQTDMESESRRA) values "
            "(1, 7, '111.111.111-11', 202408, 593656, 5000, 400, 30, 5, 100, 10, 0)",
            "insert into KRH_EMP_TRECLAMATORIA_IRRF (BDCODEMP, BDCODRT, BDCPFCOL, BDREFPGTO, BDCODRECEITAESOC, "
            "BDIRRFMENSAL, BDVALORIRRF, BDQTDMESESRRA) values (1, 7, '111.111.111-11', 202408, 188951, 2000, 50, 6)",
            "insert into KRH_EMP_TRECLAMATORIA_IRRF (BDCODEMP, BDCODRT, BDCPFCOL, BDREFPGTO, BDCODRECEITAESOC, "
            "BDIRRFMENSAL) values (1, 7, '222.222.222-22', 202408, 593656, 800)",
        });
    }
    // Each test gets a new manager without an owner, so no open result or option passes from one
    // test to the next. Company 1 is selected here because the selection is kept outside the
    // manager.
    void SetUp() override {
        FMgr.reset(TRH_COLCONMGR::CreateMgrCons(nullptr));
        SetEmpresasSelecionadas({1});
    }
    // The selection outlives the fixture object, so it is emptied here; otherwise the next test
    // would start with company 1 still chosen.
    void TearDown() override { SetEmpresasSelecionadas({}); }
    // Builds the text for the year 2024 with a fixed employee condition. The helper takes col
    // before aut, while the builder takes aut first and col near the end; both are bool, so a swap
    // would compile and silently test the other part.
    std::string IR(const std::string& emp, bool col, bool aut, const std::string& cla = "") {
        return TRH_COLCONMGR::GetTextoRelatorioAnualIR(emp, "BDCODCOL = 5", "", cla, "", 2024, aut, "", col, true);
    }
    // Builds the text for January to December 2024 and all employees. Only the cost centre, the
    // class, the "no employees" switch and the sort order vary, so a difference between two texts
    // comes from one of these.
    std::string FGTS(const std::string& cc, const std::string& cla, bool nenhum = false, int ordem = 0) {
        return TRH_COLCONMGR::GetTextoRelBasesFGTS("", ordem, 202401, 202412, false, nenhum, tcTodosFuncionarios, cc,
                                                   "", cla, "");
    }
    std::unique_ptr<TRH_COLCONMGR> FMgr;
};

// Checks fragments, not the whole statement, so spacing or columns outside them may change without
// failing the test. The builder is static and only returns text; no row is read here.
TEST_F(AnuaisTest, AnnualIRTextOfEachSource) {
    // Only the employee part is asked for. The employee condition must come out with the FOL alias
    // in front, as 'FOL.BDCODCOL = 5', because it is passed as a string into procedures that apply
    // it to their own tables.
    const std::string t = IR("(BDCODEMP in (1,2))", true, false);
    // The four sources in one union, lines joined by line breaks.
    EXPECT_NE(t.find("FROM SP_KRHF_DADOS_IR_DIRF('(FOL.BDCODEMP IN (1,2))', 'FOL.BDCODCOL = 5', 202401, 202412, 0, '', 0, "
                     "1, 'TRUE') DIRF"),
              std::string::npos);
    // The accumulated-income source takes the same prefixed conditions and period as the payroll
    // source. Its seventh argument, 1, selects by month of payment; the procedure test below uses
    // 0 for the month of competence.
    EXPECT_NE(t.find("FROM SP_KRHF_DADOS_IR_FC_RRA('(FOL.BDCODEMP IN (1,2))', 'FOL.BDCODCOL = 5', 202401, 202412, 0, "
                     "'', 1, 0) RRA"),
              std::string::npos);
    // The judicial-settlement procedure: in capitals, without the alias and the outer parentheses.
    EXPECT_NE(t.find("FROM SP_KRHF_DADOS_IR_RT('BDCODEMP IN (1,2)', 'BDCODCOL = 5', 202401, 202412, FALSE, TRUE, 0, "
                     "FALSE) RT"),
              std::string::npos);
    // Four sources need three unions. A fourth union here would mean that the autonomous workers'
    // part had slipped in although it was not asked for.
    EXPECT_EQ(Conta(t, "UNION ALL"), 3u);
    EXPECT_NE(t.find("\r\n"), std::string::npos);
    // Profit sharing in its own columns: 0 in the taxable-income and tax positions.
    EXPECT_NE(t.find("0 AS BDRENDTRIBUTAVEL, FA.BDINSS AS BDINSS"), std::string::npos);
    // The income and tax of profit sharing move to the two BDVALPLR columns. Together with the
    // zeros checked above, this keeps the same amount from being counted as ordinary income as
    // well.
    EXPECT_NE(t.find("FA.BDRENDTRIBUTAVEL AS BDVALPLR, FA.BDIR AS BDVALPLRIR"), std::string::npos);
    // The receipt code is compared as six-character text, so 56152, stored as a number by the
    // script, has to appear here as '056152' with its leading zero. The numbers 0, 1 and 2 are
    // what the run of every source later expects in BDTIPOREND.
    EXPECT_NE(t.find("CASE TRT.BDCODRECEITA WHEN '056152' THEN 0 WHEN '188951' THEN 1 WHEN '593656' THEN 2 END AS "
                     "BDTIPOREND"),
              std::string::npos);
    // The year argument 2024 becomes the inclusive month range 202401 to 202412, applied to the
    // month of payment.
    EXPECT_NE(t.find("WHERE FFIR.BDREFPAG BETWEEN 202401 AND 202412"), std::string::npos);
    EXPECT_EQ(t.find("KRHF_SP_CONS_IR_TERCEIROS"), std::string::npos);
    // Both parts: the workers follow by BDREF.
    const std::string a = IR("", true, true, "BDCODCLA = 5");
    // An empty company condition must reach the procedure as NULL without quotes. The quoted word
    // 'NULL' or a bare pair of quotes would be a different argument.
    EXPECT_NE(a.find(" UNION ALL "), std::string::npos);
    EXPECT_NE(a.find("SP_KRHF_DADOS_IR_DIRF(NULL, 'FOL.BDCODCOL = 5'"), std::string::npos);
    EXPECT_NE(a.find("WHERE FIR.BDREF BETWEEN 202401 AND 202412"), std::string::npos);
    // The class condition has to reach both halves of the union, each through its own alias:
    // TERCVINC for the workers and COLVINC for the employees. If one were missed, that half would
    // list people of every class.
    EXPECT_NE(a.find(" AND TERCVINC.BDCODCLA = 5"), std::string::npos);
    EXPECT_NE(a.find(" AND COLVINC.BDCODCLA = 5"), std::string::npos);
    // With neither part the builder returns an empty string, so a caller has to deal with that
    // before running it. The next test shows that the manager does.
    EXPECT_EQ(IR("", false, false), "");
}

TEST_F(AnuaisTest, AnnualIRRunsForWorkersAndIsEmptyWithNeitherPart) {
    // Asks for the workers only. The true result means that rows were found, and the ASSERT stops
    // the test before it reads fields of an empty result.
    ASSERT_TRUE(FMgr->GetSQlRelatorioAnualIR(nullptr, 0, "BDCODEMP = 1", "", "", "", "", 2024, 0, false, 0, 0, true, "",
                                             false, false));
    // A worker's code comes out in the employee column BDCODCOL, so 10 here is the code in
    // TTERCEIRO. BDCOLTER = 1 is what tells him from an employee with the same number.
    EXPECT_EQ(FMgr->FN("BDCODCOL").AsInteger(), 10);
    EXPECT_EQ(FMgr->FN("BDNOMCOL").AsString(), "Gil");
    EXPECT_EQ(FMgr->FN("BDCOLTER").AsInteger(), 1);
    EXPECT_EQ(FMgr->FN("BDREFIRFIR").AsInteger(), 202405);
    // The flag comes back as the text FALSE, so code that reads it has to compare strings.
    EXPECT_EQ(FMgr->FN("BDCALCFER").AsString(), "FALSE");
    // Neither part: an empty result with the columns, never an empty statement.
    EXPECT_FALSE(FMgr->GetSQlRelatorioAnualIR(nullptr, 0, "", "", "", "", "", 2024, 0, false, 0, 0, false, "", false,
                                              false));
    // Columns from the profit-sharing and 13th-salary groups are looked for because a screen or
    // printout bound to them would fail on a result without fields, even with no rows to show.
    EXPECT_TRUE(FMgr->TemCampo("BDVALPLRIR"));
    EXPECT_TRUE(FMgr->TemCampo("BDRENDTRIB13"));
}

// One row per income-tax source of the employee: the monthly payroll, the RRA agreement by payment
// month with its months and the agreement's court expenses, and the labour claim's rows by receipt
// code (0/1/2 in BDTIPOREND).
TEST_F(AnuaisTest, AnnualIRRunsEverySourceOfTheEmployee) {
    // The employee part alone, with the worker part off, so the five rows below can come only from
    // Ana's own payroll, agreements and claim.
    ASSERT_TRUE(FMgr->GetSQlRelatorioAnualIR(nullptr, 0, "BDCODEMP = 1", "BDCODCOL = 1", "", "", "", 2024, 0, false, 0,
                                             0, false, "", true, false));
    // One row of the result, in the order in which the braces below fill it. PenJud takes
    // BDDESPJUDFIR, the court expenses, and Meses the number of months of accumulated income.
    struct TLinha { int RefPag, TipoRend; double Base, Ir, PenJud, Juros; int Meses; };
    std::vector<TLinha> lidas;
    // The rows are copied out first, because the manager shows one record at a time and the
    // comparison needs them sorted.
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next())
        lidas.push_back({FMgr->FN("BDREFIRFIR").AsInteger(), FMgr->FN("BDTIPOREND").AsInteger(),
                         FMgr->FN("BDBASEIRFIR").AsFloat(), FMgr->FN("BDVALIRFIR").AsFloat(),
                         FMgr->FN("BDDESPJUDFIR").AsFloat(), FMgr->FN("BDJUROSMORA").AsFloat(),
                         FMgr->FN("BDMESESRRA").AsInteger()});
    // Sorting by payment month and income type frees the test from the order of the query. No two
    // expected rows share both values, so the order is fully determined even though std::sort is
    // not stable.
    std::sort(lidas.begin(), lidas.end(), [](const TLinha& a, const TLinha& b) {
        return std::tie(a.RefPag, a.TipoRend) < std::tie(b.RefPag, b.TipoRend);
    });
    // ASSERT and not EXPECT: the loop below indexes five elements, and a shorter vector would be
    // read past its end.
    ASSERT_EQ(lidas.size(), 5u);
    // The RRA agreement's complements are accumulated income only; the plain agreement's one is pay.
    const TLinha esperadas[] = {{202403, 0, 3000, 90, 0, 0, 0},
                                {202406, 0, 999, 0, 0, 0, 0},
                                {202406, 1, 1000, 0, 500, 0, 2},
                                {202408, 1, 2000, 50, 0, 0, 6},
                                {202408, 2, 5000, 400, 0, 35, 0}};
    // The third row is 700 + 300 = 1000 over two months, with the agreement's 500 of court
    // expenses and without the exempt 40. The second is the plain agreement's 999. In the last one
    // the interest is 30 + 5 = 35, the ordinary part plus the 13th's.
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lidas[i].RefPag, esperadas[i].RefPag);
        EXPECT_EQ(lidas[i].TipoRend, esperadas[i].TipoRend);
        EXPECT_DOUBLE_EQ(lidas[i].Base, esperadas[i].Base);
        EXPECT_DOUBLE_EQ(lidas[i].Ir, esperadas[i].Ir);
        EXPECT_DOUBLE_EQ(lidas[i].PenJud, esperadas[i].PenJud);
        EXPECT_DOUBLE_EQ(lidas[i].Juros, esperadas[i].Juros);
        EXPECT_EQ(lidas[i].Meses, esperadas[i].Meses);
    }
}

// The procedures' own switches: the claim's people who never were employees, and the exempt
// allowance of an RRA payment.
TEST_F(AnuaisTest, ClaimAndRRAProceduresSwitches) {
    // Runs a statement and returns its number of rows. The result stays open afterwards, so the
    // fields of its first row can be read straight after the call, as is done for BDAJCUSTOS.
    auto conta = [&](const std::string& sql) {
        FMgr->CommandText(sql, 0, false);
        return FMgr->RecordCount();
    };
    // With the fifth argument FALSE only Ana's two receipt codes come back. The person known just
    // by CPF, with no employee code in the claim, is left out.
    EXPECT_EQ(conta("select * from SP_KRHF_DADOS_IR_RT(null, null, 202401, 202412, FALSE, TRUE, 0, FALSE)"), 2);
    // TRUE adds that person's row, giving three. Empty strings work as "no condition" just as null
    // does, and the eighth argument may be left out.
    EXPECT_EQ(conta("select * from SP_KRHF_DADOS_IR_RT('', '', 202401, 202412, TRUE, TRUE, 1)"), 3);
    // Both conditions match Ana's claim, but the period starts in September and the claim was paid
    // in 202408, so the range alone empties the result.
    EXPECT_EQ(conta("select * from SP_KRHF_DADOS_IR_RT('BDCODEMP = 1', 'BDCODCOL = 1', 202409, 202412, TRUE, TRUE, 0)"),
              0);
    // The conditions arrive as text, so the procedure has to refuse one that holds a second
    // statement. The error comes out of the call as an exception and not as an empty result.
    EXPECT_THROW(conta("select * from SP_KRHF_DADOS_IR_RT('1=1; drop table X', null, 202401, 202412, FALSE, TRUE, 0)"),
                 std::exception);
    // Paid in June 2024, the two months of agreement 1 make one row. The plain agreement was paid
    // on the same day and would make a second row if it were not kept out.
    ASSERT_EQ(conta("select * from SP_KRHF_DADOS_IR_FC_RRA('', null, 202401, 202412, 0, '', 1, 0)"), 1);
    // Pay item 3, the exempt allowance, is reported in a column of its own and not lost when it is
    // kept out of the taxable base.
    EXPECT_DOUBLE_EQ(FMgr->FN("BDAJCUSTOS").AsFloat(), 40);
    EXPECT_EQ(FMgr->FN("BDCODACCONV").AsInteger(), 1);
    // By competence: the two months of 2023 are two rows.
    EXPECT_EQ(conta("select * from SP_KRHF_DADOS_IR_FC_RRA('', null, 202301, 202312, 0, '', 0, 0)"), 2);
}

// Compares the text with no filter, with a class, and with cost centre and class together, then
// passes codes that are not numbers.
TEST_F(AnuaisTest, FGTSTextFilters) {
    const std::string nada = FGTS("", "");
    // Six procedures joined by five unions. Without a cost centre or class there must be no where
    // and no join at all, since a dangling keyword would break the statement.
    EXPECT_EQ(Conta(nada, " union all"), 5u);
    EXPECT_EQ(nada.find(" where"), std::string::npos);
    EXPECT_EQ(nada.find(" join VW_KRH_EMP_TCOLCON_VINC"), std::string::npos);
    // Without a company condition the procedure is given the name of the table of selected
    // companies instead, and the missing employee condition goes in as null.
    EXPECT_NE(nada.find("from SP_KRHF_DADOS_FGTS_FER('TMP_EMPRESAS_SELECT', null, 202401, 202412, 0, null) FE"),
              std::string::npos);
    EXPECT_NE(nada.find("FN.BDBFGTS13 as BDBASEFGTS13FN, FN.BDFGTS13 as BDVALORFGTS13FN"), std::string::npos);
    // The 13th-salary source fills its own columns and puts 0 in those of the complement. The
    // union needs the same columns from each source, and the zeros let the outer query add them
    // up.
    EXPECT_NE(nada.find("S13.BDBFGTS as BDBASEFGTSS13, S13.BDFGTS as BDVALORFGTSS13, 0 as BDBASEFGTSC13"),
              std::string::npos);
    // The 13th inside the monthly payroll stays out of the total.
    EXPECT_NE(nada.find("(T.BDVALORFGTSFN + T.BDVALORFGTSRESCFN + T.BDVALORFGTS13RESCFN + T.BDVALORFGTSFC + "
                        "T.BDVALORFGTS13FC + T.BDVALORFGTSRESCFC + T.BDVALORFGTS13RESCFC + T.BDVALORFGTSS13 + "
                        "T.BDVALORFGTSC13 + T.BDVALORFGTSA13 + T.BDVALORFGTSFE) as BDVALORTOTAL, '01/01/2024' as "
                        "BDDATAINICIAL, '31/12/2024' as BDDATAFINAL"),
              std::string::npos);
    EXPECT_NE(nada.find("order by BDCODEMP, T.BDREF, BDCODFILIAL,T.BDCODCOL "), std::string::npos);
    // The code is given with blanks around it and must appear as a bare 7. Sort order 2 is passed
    // along to check the ordering by CPF in the same text.
    const std::string cla = FGTS("", " 7 ", false, 2);
    // The join has to be present in all six sources. Were one left out, its amounts would appear
    // for employees of every class.
    EXPECT_EQ(Conta(cla, " left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = "), 6u);
    EXPECT_NE(cla.find(" A13 left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = A13.BDCODEMP and "
                       "VINCCLA.BDCODCOL = A13.BDCODCOL) where VINCCLA.BDCODCLA = 7"),
              std::string::npos);
    EXPECT_NE(cla.find(" T.BDCPFCOL, T.BDCODCOL "), std::string::npos);
    // With both filters the two joins come first and share a single where. The second condition
    // has to be added with "and", not with another where.
    const std::string dois = FGTS("3", "7");
    EXPECT_NE(dois.find("CC.BDORDEM = FN.BDORDEM) left outer join VW_KRH_EMP_TCOLCON_VINC VINCCLA on (VINCCLA.BDCODEMP = "
                        "FN.BDCODEMP and VINCCLA.BDCODCOL = FN.BDCODCOL) where CC.BDCODTPCC = 3 and VINCCLA.BDCODCLA = 7"),
              std::string::npos);
    // A code is a whole number, or nothing is built.
    for (const char* mau : {"1 or 1=1", "7;", "x"}) {
        SCOPED_TRACE(mau);
        // Each bad text is tried in both positions, because each code is put into the SQL by its
        // own filter.
        EXPECT_THROW(FGTS(mau, ""), EConvertError);
        EXPECT_THROW(FGTS("", mau), EConvertError);
    }
}

// The seventh argument asks for no employees. The call returns false but still leaves an open,
// empty result, so a report bound to its columns keeps working.
TEST_F(AnuaisTest, FGTSWithoutEmployeesIsEmptyWithItsColumns) {
    EXPECT_FALSE(FMgr->GetSqlRelBasesFGTS("", 0, 202401, 202412, false, false, true, tcTodosFuncionarios, "", "", "", ""));
    EXPECT_TRUE(FMgr->IsEmpty());
    for (const char* c : {"BDCODFILIAL", "BDCPFCOL", "BDBASEFGTSFE", "BDVALORFGTS13FN", "BDVALORTOTAL", "BDDATAFINAL"})
        EXPECT_TRUE(FMgr->TemCampo(c)) << c;
    // The option that loads the selected companies belongs to a single command; it must not remain
    // on the manager on this path either.
    EXPECT_FALSE(FMgr->OpcoesDAO().Contains(todCarregarTMPEmpresasCommandText));
}

TEST_F(AnuaisTest, FGTSRunsOverTheSixProcedures) {
    // Sort order 1 and no extra filter: the companies come from the selection made in SetUp.
    ASSERT_TRUE(FMgr->GetSqlRelBasesFGTS("", 1, 202401, 202412, false, false, false, tcTodosFuncionarios, "", "", "", ""));
    // The payroll and the vacation are separate sources, yet both belong to employee 1 and month
    // 202403, so they must be merged into one row.
    EXPECT_EQ(FMgr->RecordCount(), 1);
    EXPECT_EQ(FMgr->FN("BDNOMCOL").AsString(), "Ana");
    EXPECT_EQ(FMgr->FN("BDREF").AsInteger(), 202403);
    EXPECT_EQ(FMgr->FN("BDVALORFGTSFN").AsFloat(), 240);
    EXPECT_EQ(FMgr->FN("BDVALORFGTS13FN").AsFloat(), 8);
    // 240 of the payroll plus 80 of the vacation make 320. The 8 of the 13th would give 328 if it
    // were added.
    EXPECT_EQ(FMgr->FN("BDBASEFGTSFE").AsFloat(), 1000);
    // The 13th inside the monthly payroll is shown but not in the total.
    EXPECT_EQ(FMgr->FN("BDVALORTOTAL").AsFloat(), 320);
    // The period comes back as text in day/month/year order, the first day taken from the starting
    // month 202401.
    EXPECT_EQ(FMgr->FN("BDDATAINICIAL").AsString(), "01/01/2024");
    EXPECT_FALSE(FMgr->OpcoesDAO().Contains(todCarregarTMPEmpresasCommandText));
    // A class nobody has: no rows.
    EXPECT_FALSE(FMgr->GetSqlRelBasesFGTS("", 0, 202401, 202412, false, false, false, tcTodosFuncionarios, "", "", "9",
                                          ""));
}

TEST_F(AnuaisTest, FGTSNamesTheMonthsStoredInBothForms) {
    // Ana's March, as an older database may hold it, also split by service taker: the report counts
    // it once (240 of FGTS, as whole) and names it.
    ondrel::test::ScriptDuasFormas({"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                    "BDBFGTSFT, BDFGTSFT) values (1, 1, 202403, 1, 3000, 240)"});
    // The messages are recorded in a list shared by the whole program, so older ones have to go
    // before this report's are counted.
    LimpaDialogosRegistrados();
    ASSERT_TRUE(FMgr->GetSqlRelBasesFGTS("", 0, 202401, 202412, false, false, false, tcTodosFuncionarios, "", "", "", ""));
    // Adding the two stored forms would give 480; 240 shows that only one was counted.
    EXPECT_EQ(FMgr->FN("BDVALORFGTSFN").AsFloat(), 240);
    // ASSERT guards the index [0] below. Exactly one message is expected for the one employee and
    // month affected.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "Colaborador 1 - Ana da empresa 1: a folha normal de 03/2024 está gravada inteira e também por tomador de "
              "serviço; foi considerada só a gravação inteira. Exclua uma das duas formas e calcule o mês de novo.");
    // Removes the split form again. This restores the data the other tests share, and it also
    // prepares the second half: the same report over the whole payroll alone must give no message.
    Script({"delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = 1 and BDCODCOL = 1"});
    LimpaDialogosRegistrados();
    ASSERT_TRUE(FMgr->GetSqlRelBasesFGTS("", 0, 202401, 202412, false, false, false, tcTodosFuncionarios, "", "", "", ""));
    EXPECT_TRUE(DialogosRegistrados().empty());
}

}  // namespace
