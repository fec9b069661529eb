// Movement, experience-contract and termination-receipt reports, income statements, associated pay
// items and the cash breakdown: each builder's text compared and run on a small fixture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uClasses_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/CatalogoAntigo.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
using ondrel::test::ScriptCatalogoAntigo;


// Each test asks a fresh manager for a report and checks it in two ways: the SQL text the call
// leaves in GetCommandText, and the rows that SQL returns from data scripted once for the suite.
// The suite's rows are shared, so a test that adds rows of its own has to delete them before it
// ends. Most expected figures come from Bruno (code 1) and Ana (code 2) of company 1, and changing
// one fixture row can move results in several tests.
class RecibosColConTest : public DbTest {
protected:
    // This static method hides the base one and GoogleTest calls it once for the class, so the
    // base setup has to be called by hand. The rows are inserted once, not before each test.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Pay item 1 has type 0 and counts as an earning, pay item 2 has type 1 and counts as a
        // deduction. January 2024 therefore nets 3000 - 270 = 2730 for Bruno, the amount that the
        // receipt, income-statement and cash-breakdown tests all expect.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Matriz')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
            "(1, 1, 0, '101', '2020-01-10', 'Bruno')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
            "(1, 2, 0, '102', '2024-01-15', 'Ana')",
            "insert into TNOTAS (BDCODIND, BDTIPONOTAS, BDCODNOTA, BDVALORNOTA, BDDESCNOTA) values "
            "(2, 1, 1, 100, 'Cem reais')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Bruno')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202401, 'Ana')",
            // Bruno leaves on 31/01/2024 and is paid on 05/02 with two pay items; Ana, admitted on
            // 15/01/2024, is on a 45 + 45 day experience contract.
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO, BDDATAPAGRESCISAO) "
            "values (1, 1, '2024-01-31', 202401, '2024-02-05')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (1, 'Saldo de salário')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (2, 'INSS')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (1, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (2, 200001, 1)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 1, 202401, 1, 30, 3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 1, 202401, 2, 9, 270)",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDDIASPRAZO1COL, BDDIASPRAZO2COL) values (1, 2, 45, 45)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, BDBIRRFFN, BDIRRFFN) "
            "values (1, 1, 202401, 3000, 270, 2730, 12.5)",
            // Ana's termination preview for 20/03/2024, paid on 02/04, calculated.
            "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDDATARESCISAOPREV, BDDATAPAGRESCISAOPREV) "
            "values (1, 2, '2024-03-20', '2024-04-02')",
            "insert into KRHF_EMP_TFOLHANORMAL_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN) values "
            "(1, 2, 202403, 99.9)",
            // Bruno's recurring pay item 1 from 01/02/2020, and pay item 2 refused in 2023.
            "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL) "
            "values (1, 1, 1, 2020, 2, 1)",
            "insert into KRHF_EMP_TVNCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVNCOL, BDMESINIVNCOL, BDDIAINIVNCOL, "
            "BDANOFIMVNCOL, BDMESFIMVNCOL, BDDIAFIMVNCOL, BDDESCCONDVNCOL) values (1, 1, 2, 2023, 1, 1, 2023, 12, 31, "
            "'Isento')",
        });
    }
    // The factory hands back a raw pointer and the unique_ptr takes ownership, so the manager goes
    // away with the test. A manager holds the result of its latest query: read the rows before
    // calling the next builder on it.
    std::unique_ptr<TRH_COLCONMGR> Mgr() {
        return std::unique_ptr<TRH_COLCONMGR>(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    }
    // Runs a builder and gives its text: the statement must open on the schema.
    template <typename F>
    static std::string Texto(TRH_COLCONMGR* m, const char* prRelacao, F prChamada) {
        // prRelacao only labels a failure; it is not looked for in the text. A throwing builder is
        // recorded as a failure without ending the test, and the text is still returned, so a
        // second failure in the caller's comparison can be a consequence of the first.
        EXPECT_NO_THROW(prChamada()) << prRelacao;
        return m->GetCommandText();
    }
};

// The last number of the plain call picks the layout. The text-only form has two more arguments
// after the layout, the last of them the cost-centre filter.
TEST_F(RecibosColConTest, MovementListsByLayout) {
    auto m = Mgr();
    // Layout 0: the admission and termination list with qualified conditions.
    EXPECT_EQ(Texto(m.get(), "KRH_SP_LISTAADM_RESC",
                    [&] {
                        // The numbers 3, 4 and 5 differ on purpose of the check: they reach the
                        // procedure as 5, 3, 4, and equal values would hide a swap. Both
                        // conditions come out in upper case with the COLCON prefix the procedure's
                        // query needs.
                        m->GetSQlRelMovimentacaoAdmRec(nullptr, 0, "bdcodemp = 1", "bdcodcol in (1,2)", 202401,
                                                       202403, 3, 4, 5, 1, 0, 1, 0);
                    }),
              "select * from KRH_SP_LISTAADM_RESC('COLCON.BDCODEMP = 1', 'COLCON.BDCODCOL IN (1,2)', 202401, "
              "202403, 5, 3, 4, 1, 0, 1)");
    // Layout 1: the company and the first month only; blank conditions are null.
    EXPECT_EQ(Texto(m.get(), "SP_KRH_REL_MOVIMENTACAO",
                    [&] { m->GetSQlRelMovimentacaoAdmRec(nullptr, 0, "", "", 202401, 202403, 0, 0, 0, 1, 1, 0, 1); }),
              "select *  from SP_KRH_REL_MOVIMENTACAO(NULL,202401)");
    EXPECT_EQ(Texto(m.get(), "SP_KRH_REL_MOVIMENTACAO",
                    [&] {
                        // Unlike layout 0, this layout quotes the company condition just as it was
                        // given, without a prefix. The second month, 202403, does not appear in
                        // the text at all.
                        m->GetSQlRelMovimentacaoAdmRec(nullptr, 0, "BDCODEMP = 1", "", 202401, 202403, 0, 0, 0, 1, 1,
                                                       0, 1);
                    }),
              "select *  from SP_KRH_REL_MOVIMENTACAO('BDCODEMP = 1',202401)");

    // The text-only form: 'D' for terminations, 'A' otherwise, the cost-centre filter quoted last.
    const std::string wRes = m->GetSQlRelMovimentacaoAdmRecString(nullptr, 0, "BDCODEMP = 1", "", 202401, 202401,
                                                                   0, 0, 0, 0, 1, 0, 0, 7, "BDCODTPCC = 'X'");
    // The flags after the three zeros are admissions 0 and terminations 1, which gives 'D'. The
    // filter BDCODTPCC = 'X' becomes a string literal itself, so each of its apostrophes is
    // doubled to ''X''. The 7 passed just before it leaves no trace in the statement.
    EXPECT_EQ(wRes, "select KRH_SP_LISTAADM_RESC.*,'D' bdtipo  from KRH_SP_LISTAADM_RESC('COLCON.BDCODEMP = 1', "
                    "null, 202401, 202401, 0, 0, 0, 0, 1, 0,'BDCODTPCC = ''X''')");
    // With admissions 1 and terminations 0 the type is 'A'. Layout -1 still gives the list with
    // its bdtipo column, as layout 0 does.
    EXPECT_NE(m->GetSQlRelMovimentacaoAdmRecString(nullptr, 0, "", "", 202401, 202401, 0, 0, 0, 1, 0, 0, -1, 0, "")
                  .find("'A' bdtipo"),
              std::string::npos);
    // Layout 1 gives the same text here as the plain call does with blank conditions, so the two
    // forms have to be changed together.
    EXPECT_EQ(m->GetSQlRelMovimentacaoAdmRecString(nullptr, 0, "", "", 202401, 202401, 0, 0, 0, 1, 0, 0, 1, 0, ""),
              "select *  from SP_KRH_REL_MOVIMENTACAO(NULL,202401)");
    // Layout 2: the staff movement procedure with the conditions unchanged; it runs on the schema.
    const std::string w2 = m->GetSQlRelMovimentacaoAdmRecString(nullptr, 1, "BDCODEMP = 1", "BDCODCOL = 2", 202401,
                                                                 202401, 0, 0, 0, 0, 0, 0, 2, 0, "");
    // Eleven arguments go to this procedure, with the employee condition sixth, after two numbers,
    // and not next to the company condition.
    EXPECT_EQ(w2, "SELECT *   FROM SP_KRHF_MOVIMENTACAO_COL(202401, 202401, 'BDCODEMP = 1', 1, 1, 'BDCODCOL = 2', "
                  "0, 0, 0, 0, 0)");
    // Comparing text cannot show that the procedure exists or takes these arguments in this order.
    // Running the returned statement does.
    EXPECT_NO_THROW(m->CommandText(w2, 0));
}

// The forecast mixes two ways of filtering: some values are arguments of the procedure, others
// become a WHERE on its result. The two statements compared here show both.
TEST_F(RecibosColConTest, ExperienceContractForecast) {
    auto m = Mgr();
    // The text is read day first, so 01/03/2024 is 1 March, and it appears in the SQL as
    // 2024/03/01.
    TDateTime_QEV wIni(nullptr, "01/03/2024"), wFim(nullptr, "31/03/2024");
    EXPECT_EQ(Texto(m.get(), "SP_KRH_PREV_CONTRATO_EXP",
                    [&] {
                        // The text 'ignorado' must not show up in the statement. The order
                        // argument 1 sorts by name within the company, and the code stays last so
                        // that equal names keep a fixed order.
                        m->GetSQlRelPrevisaoContratoExp(nullptr, 1, "", "ignorado", "", "", wIni, wFim, 2,
                                                        tcSomenteAtivos, false);
                    }),
              "select COL.* from SP_KRH_PREV_CONTRATO_EXP(0,0,'2024/03/01','2024/03/31',0,2) COL  order by "
              "COL.BDCODEMP, COL.BDNOMCOL, COL.BDCODCOL");
    EXPECT_EQ(Texto(m.get(), "SP_KRH_PREV_CONTRATO_EXP",
                    [&] {
                        // Company "1" becomes the quoted condition BDCODEMP = 1 and is added as a
                        // seventh argument, which is absent when the company is blank. The job
                        // condition and cost centre 7 go into a WHERE outside the procedure with
                        // the COL prefix, and the cost centre also enters the sort.
                        m->GetSQlRelPrevisaoContratoExp(nullptr, 0, "1", "", "7", "bdcodsintrab = 3", wIni,
                                                        wFim, 0, tcTodosFuncionarios, true);
                    }),
              "select COL.* from SP_KRH_PREV_CONTRATO_EXP(1,1,'2024/03/01','2024/03/31',1,0,'BDCODEMP = 1') "
              "COL  where COL.BDCODSINTRAB = 3 and  COL.BDCODTPCC = 7 order by COL.BDCODEMP, COL.bdcodtpcc, "
              "COL.BDCODCOL");
    // The cost centre is inlined: anything but a whole number is refused before any SQL.
    EXPECT_THROW(m->GetSQlRelPrevisaoContratoExp(nullptr, 0, "", "", "1 or 1=1", "", wIni, wFim, 0,
                                                 tcTodosFuncionarios, false),
                 EConvertError);
}

// The layout argument selects the procedure, and for the GRRF layout the payroll kind selects the
// view and procedure as well. Blank conditions are written as null throughout.
TEST_F(RecibosColConTest, TerminationReceiptsByLayoutAndPayrollKind) {
    auto m = Mgr();
    // The trailing 1, 2, 3, 4 come out as 3, 1, 2 in layout 1, while layout 0 calls the second
    // procedure and passes the 4 as well. That fourth number is the filter kind, so layout 1 has
    // no way to pass it on. The row test further down relies on this difference.
    EXPECT_EQ(Texto(m.get(), "KRHF_SP_REL_PREVIA_RESC",
                    [&] { m->GetSQlRelReciboPreviaRescisao(nullptr, 1, 1, "BDCODEMP = 1", "", 202401, 202402, 1, 2, 3, 4); }),
              "select * from KRHF_SP_REL_PREVIA_RESC('BDCODEMP = 1',  null , 202401, 202402, 3, 1, 2) order by  "
              "BDCODEMP, BDNOMCOL, BDCODCOL ");
    EXPECT_EQ(Texto(m.get(), "KRHF_SP_REL_PREVIA_RESC2",
                    [&] { m->GetSQlRelReciboPreviaRescisao(nullptr, 0, 0, "", "", 202401, 202402, 1, 2, 3, 4); }),
              "select * from KRHF_SP_REL_PREVIA_RESC2( null ,  null , 202401, 202402, 3, 1, 2, 4) order by  "
              "BDCODEMP, BDCODCOL ");

    // Layouts 0 and 3: the second procedure with prWhere; layouts 1, 2 and 5 the first.
    const std::string wRec2 = "select * from KRHF_SP_REL_RECIBO_RESCISAO2( null ,  null , 202401, 202401, 0, 0, 0, "
                              "1, 0, 0, 0) where BDCODCOL > 0 order by  BDCODEMP, BDCODCOL ";
    // Both layouts must give one and the same text, so the expected statement is built once
    // outside the loop and the trace tells which layout failed.
    for (int wModelo : {0, 3}) {
        SCOPED_TRACE(wModelo);
        EXPECT_EQ(Texto(m.get(), "KRHF_SP_REL_RECIBO_RESCISAO2",
                        [&] {
                            // prWhere is placed between the procedure call and the ORDER BY as it
                            // stands, so the caller supplies both the leading space and the word
                            // where.
                            m->GetSQlRelReciboRescisao(nullptr, 0, wModelo, "", "", 202401, 202401, 0, 0, 0, 1, 0, 0,
                                                       0, " where BDCODCOL > 0", "");
                        }),
                  wRec2);
    }
    for (int wModelo : {1, 2, 5}) {
        SCOPED_TRACE(wModelo);
        EXPECT_EQ(Texto(m.get(), "KRHF_SP_REL_RECIBO_RESCISAO",
                        [&] {
                            // This procedure takes one number fewer than the second one: the
                            // payroll kind, the 1 just before the dates, is left out. The dates
                            // travel as yyyymmdd numbers, and the quotes around x are doubled
                            // because the condition is itself a literal.
                            m->GetSQlRelReciboRescisao(nullptr, 1, wModelo, "BDCODEMP = 1", "BDNOMCOL = 'x'", 202401,
                                                       202401, 0, 0, 0, 1, 1, 20240101, 20240131, "", "");
                        }),
                  "select * from KRHF_SP_REL_RECIBO_RESCISAO('BDCODEMP = 1', 'BDNOMCOL = ''x''', 202401, 202401, "
                  "0, 0, 0, 1, 20240101, 20240131) order by  BDCODEMP, BDNOMCOL, BDCODCOL ");
    }

    // Layout 4: the GRRF values, from the complementary payroll's view and procedure for kind 1.
    const std::string wNormal = Texto(m.get(), "VWRH_DADOS_REL_GRRF", [&] {
        // Payroll kind 0 here. The statement is long, so the checks below look for the fragments
        // that depend on the kind instead of comparing the whole text.
        m->GetSQlRelReciboRescisao(nullptr, 0, 4, "", "", 202401, 202401, 0, 0, 0, 1, 0, 0, 0, "", "");
    });
    EXPECT_NE(wNormal.find("join VWRH_DADOS_REL_GRRF REL01 on REL01.BDCODEMP = R.BDCODEMP and REL01.BDCODCOL = "
                           "R.BDCODCOL and REL01.BDREFFN = R.BDREF "),
              std::string::npos);
    // For the normal payroll the month handed to the GRRF procedure is worked out from the
    // receipt's payment date, in the form YYYYMM, and the last argument is a constant 0.
    EXPECT_NE(wNormal.find("KRHF_EMP_VAL_GRRF(R.BDCODEMP, R.BDCODCOL, R.BDREF, (select BDDATA from "
                           "SP_PARSE_DATE(R.BDDATAPAGRESCISAO, 'YYYYMM')), 0)"),
              std::string::npos);
    // The normal payroll gives a literal 0 under the name BDFGTSMESSEFIP, which keeps that column
    // in the result for both payroll kinds.
    EXPECT_NE(wNormal.find("0 as BDFGTSMESSEFIP, vg.BDBFGTSMES13"), std::string::npos);
    EXPECT_NE(wNormal.find(" order by  R.BDCODEMP, R.BDCODCOL "), std::string::npos);
    const std::string wFC = Texto(m.get(), "VWRH_DADOS_REL_GRRF_FC", [&] {
        // Kind 1 with an explicit payment date. The date is given month first and is quoted into
        // the procedure call unchanged, next to the complementary payroll's own type column.
        m->GetSQlRelReciboRescisao(nullptr, 0, 4, "", "", 202401, 202401, 0, 0, 0, 1, 1, 0, 0, "", "01/31/2024");
    });
    EXPECT_NE(wFC.find("join VWRH_DADOS_REL_GRRF_FC REL01"), std::string::npos);
    EXPECT_NE(wFC.find("KRHF_EMP_VAL_GRRF_FC(R.BDCODEMP, R.BDCODCOL, R.BDREF, '01/31/2024', rel01.bdcodtipofc)"),
              std::string::npos);
    EXPECT_NE(wFC.find("vg.BDFGTSMESSEFIP, vg.BDBASEFGTS13"), std::string::npos);
    const std::string wFCSemData = Texto(m.get(), "VWRH_DADOS_REL_GRRF_FC", [&] {
        m->GetSQlRelReciboRescisao(nullptr, 0, 4, "", "", 202401, 202401, 0, 0, 0, 1, 1, 0, 0, "", "");
    });
    // With no date given, the receipt's own payment date column takes the place of the literal, so
    // the call still has its five arguments.
    EXPECT_NE(wFCSemData.find("R.BDREF, R.BDDATAPAGRESCISAO, rel01.bdcodtipofc)"), std::string::npos);
}

// The report procedures on a small company: who is listed, the month's figures, the experience terms
// and the receipt lines of each payroll kind.
TEST_F(RecibosColConTest, ReportProceduresOnTheirRows) {
    auto m = Mgr();
    // Adm and Resc switch admissions and terminations on or off. Cols holds the employee codes
    // expected, in the order the rows come.
    struct TCaso { int Adm, Resc; std::vector<int> Cols; };
    // January 2024 has one event of each sort: Ana (2) comes in on the 15th, Bruno (1) leaves on
    // the 31st. Both flags list both, either flag lists one of them, and no flag lists nobody.
    for (const TCaso& c : {TCaso{1, 1, {1, 2}}, TCaso{1, 0, {2}}, TCaso{0, 1, {1}}, TCaso{0, 0, {}}}) {
        SCOPED_TRACE(std::to_string(c.Adm) + "/" + std::to_string(c.Resc));
        // The builder runs the query and returns whether it found rows, which is why its result is
        // compared with the expected list being non-empty.
        EXPECT_EQ(m->GetSQlRelMovimentacaoAdmRec(nullptr, 0, "BDCODEMP = 1", "", 202401, 202401, 0, 0, 0, c.Adm,
                                                 c.Resc, 1, 0),
                  !c.Cols.empty());
        std::vector<int> lidos;
        for (m->First(); !m->Eof(); m->Next()) lidos.push_back(m->FN("BDCODCOL").AsInteger());
        EXPECT_EQ(lidos, c.Cols);
    }
    // A union nobody has: nothing.
    EXPECT_FALSE(m->GetSQlRelMovimentacaoAdmRec(nullptr, 0, "", "", 202401, 202401, 9, 0, 0, 1, 1, 1, 0));
    // January 2024: Bruno at the opening, Ana in, Bruno out.
    ASSERT_TRUE(m->GetSQlRelMovimentacaoAdmRec(nullptr, 0, "BDCODEMP = 1", "", 202401, 202401, 0, 0, 0, 1, 1, 0, 1));
    EXPECT_EQ(m->FN("BDATIVOSANT").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDADMITIDOS").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDDEMITIDOS").AsInteger(), 1);
    // One employee at the opening, plus one admitted, less one terminated: 1 + 1 - 1 = 1.
    EXPECT_EQ(m->FN("BDATIVOS").AsInteger(), 1);
    // Ana's first term ends on 28/02, the extension on 13/04.
    TDateTime_QEV wFev(nullptr, "01/02/2024"), wAbr(nullptr, "30/04/2024");
    // The window from February to April holds the end of both terms, so Ana has two rows, one for
    // each term.
    ASSERT_TRUE(m->GetSQlRelPrevisaoContratoExp(nullptr, 0, "1", "", "", "", wFev, wAbr, 0, tcSomenteAtivos, false));
    EXPECT_EQ(m->RecordCount(), 2);
    // The admission day counts as day 1. From 15/01, day 45 is 28/02: 17 days in January and 28 in
    // February. Day 90 is 13/04: 45 more days are 1 in February (a leap year), 31 in March and 13
    // in April.
    EXPECT_EQ(m->FN("BDDATAVENCIMENTO").AsDateTime(), EncodeDate(2024, 2, 28));
    m->Next();
    EXPECT_EQ(m->FN("BDPRAZO").AsInteger(), 2);
    EXPECT_EQ(m->FN("BDDATAVENCIMENTO").AsDateTime(), EncodeDate(2024, 4, 13));
    // Term 2 asks for the extension alone, so one of the two rows remains.
    ASSERT_TRUE(m->GetSQlRelPrevisaoContratoExp(nullptr, 0, "", "", "", "", wFev, wAbr, 2, tcTodosFuncionarios, false));
    EXPECT_EQ(m->RecordCount(), 1);
    // Bruno's receipt: both pay items of the termination month, paid on 05/02; by payment date too.
    ASSERT_TRUE(m->GetSQlRelReciboRescisao(nullptr, 0, 0, "BDCODEMP = 1", "", 202401, 202401, 0, 0, 0, 0, 0, 0, 0, "",
                                           ""));
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDDATAPAGRESCISAO").AsDateTime(), EncodeDate(2024, 2, 5));
    double wSoma = 0;
    // The values are stored without a sign, so the pay item's type decides it: type 1 is
    // subtracted. 3000 - 270 gives 2730.
    for (m->First(); !m->Eof(); m->Next())
        wSoma += m->FN("BDVALVER").AsFloat() * (m->FN("BDTIPOCODVER").AsInteger() == 1 ? -1 : 1);
    EXPECT_DOUBLE_EQ(wSoma, 2730);
    // The months are 0 here and the payment dates select instead: 05/02/2024 lies between 20240201
    // and 20240229.
    EXPECT_TRUE(m->GetSQlRelReciboRescisao(nullptr, 0, 1, "", "", 0, 0, 0, 0, 0, 0, 0, 20240201, 20240229, "", ""));
    // Starting from 1 March leaves the payment of 5 February out.
    EXPECT_FALSE(m->GetSQlRelReciboRescisao(nullptr, 0, 1, "", "", 0, 0, 0, 0, 0, 0, 0, 20240301, 0, "", ""));
    // The complementary payroll has no lines for him.
    EXPECT_FALSE(m->GetSQlRelReciboRescisao(nullptr, 0, 0, "", "", 202401, 202401, 0, 0, 0, 0, 1, 0, 0, "", ""));
}

// Caio, terminated on 31/01/2024, his January split between two service takers (salary 15 days
// 1500 under the first, 15 days 1000 under the second, INSS at 9 % under each, 135 and 90) and a
// complement of January paid on 20/02 split the same way (100 and 50): each pay item is one receipt
// line with the takers' sum; a percentage reference is the same rate under each taker, shown once,
// where days are summed.
TEST_F(RecibosColConTest, TerminationReceiptOfAMonthSplitBetweenServiceTakers) {
    // Caio exists in this test alone. Left in the fixture, he would be one more termination in
    // January and change the lists and counts the other tests expect.
    Script({
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
        "(1, 3, 0, '103', '2021-06-01', 'Caio')",
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO, BDDATAPAGRESCISAO) "
        "values (1, 3, '2024-01-31', 202401, '2024-02-05')",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, BDVALVFT) "
        "values (1, 3, 202401, 1, 1, 15, 1500)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, BDVALVFT) "
        "values (1, 3, 202401, 2, 1, 15, 1000)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, BDVALVFT) "
        "values (1, 3, 202401, 2, 2, 9, 90)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, BDVALVFT) "
        "values (1, 3, 202401, 1, 2, 9, 135)",
        "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDREFCOMP, BDREFFC, "
        "BDDATAPAGFC) values (1, 3, 202401, 1, 202402, 202402, '2024-02-20')",
        "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDREFCOMP, BDREFFC, "
        "BDDATAPAGFC) values (1, 3, 202401, 2, 202402, 202402, '2024-02-20')",
        "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
        "BDVALVFC) values (1, 3, 202401, 1, '2024-02-20', 1, 100)",
        "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
        "BDVALVFC) values (1, 3, 202401, 2, '2024-02-20', 1, 50)",
    });
    // The reference types the receipt reads: an hours reference and a percentage, set under the
    // stored months.
    ScriptCatalogoAntigo({"update KRH_BASE_TVERBAS_REF set BDTIPOREFVER = 2 where BDCODVER = 1",
                          "update KRH_BASE_TVERBAS_REF set BDTIPOREFVER = 4 where BDCODVER = 2"});
    struct Caso {
        // Payroll kind passed to the procedure: 0 for the normal payroll, 1 for the complementary
        // one.
        int Folha;
        std::vector<std::string> Linhas;   // pay item|reference|value|payment date
    };
    // Normal payroll: 15 + 15 = 30 days and 1500 + 1000 = 2500 for item 1, while the 9 % of item 2
    // stays 9 and its values add to 135 + 90 = 225. Complement: 100 + 50 = 150, with no reference
    // stored, which reads as 0, and with its own payment date.
    const Caso kCasos[] = {
        {0, {"1|30|2500|2024-02-05", "2|9|225|2024-02-05"}},
        {1, {"1|0|150|2024-02-20"}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.Folha);
        TSQLMGRDoPool q;
        // The procedure is queried directly, so the coalesce can turn a missing reference into 0
        // before it is put into the line.
        q->CommandText("select BDCODVER, coalesce(BDREFVER, 0), BDVALVER, BDDATAPAGRESCISAO from "
                       "KRHF_SP_REL_RECIBO_RESCISAO2(null, 'BDCODCOL = 3', 202401, 202401, 0, 0, 0, 0, " +
                           std::to_string(c.Folha) + ", 0, 0)",
                       0);
        std::vector<std::string> r;
        // The reference is read by position because the coalesce column has no alias.
        // FloatToStrDot and the fixed date format keep the lines independent of the decimal comma
        // and day-first dates.
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FN("BDCODVER").AsString() + "|" + FloatToStrDot(q->GetInstanceFactory()->Fields(1).AsFloat()) +
                        "|" + FloatToStrDot(q->FN("BDVALVER").AsFloat()) + "|" +
                        FormatDateTime("yyyy-mm-dd", q->FN("BDDATAPAGRESCISAO").AsDateTime()));
        // EXPECT, not ASSERT: a mismatch must not end the test before the clean-up below.
        EXPECT_EQ(r, c.Linhas);
    }
    // The first three tables are emptied whole because the suite's script puts nothing in them.
    // The last two also hold Bruno's and Ana's rows, so only code 3 is deleted there.
    Script({"delete from KRHF_EMP_TVERBAFCTOMADOR", "delete from KRHF_EMP_TFOLTOMCOMP",
            "delete from KRHF_EMP_TVERBATOMADOR", "delete from KRH_EMP_TRESCISAO where BDCODCOL = 3",
            "delete from KRH_EMP_TCOLCON where BDCODCOL = 3"});
    // The suite's script leaves the reference type unset, so it goes back to null for the tests
    // that follow.
    ScriptCatalogoAntigo({"update KRH_BASE_TVERBAS_REF set BDTIPOREFVER = null where BDCODVER in (1, 2)"});
}

TEST_F(RecibosColConTest, IncomeStatements) {
    auto m = Mgr();
    // The year 2023 is widened to the months 202301 to 202312, and the last three numbers 2, 3, 4
    // are passed as 4, 2, 3.
    EXPECT_EQ(Texto(m.get(), "SP_KRHF_DECLARACAO_DOMESTICO",
                    [&] { m->GetSQlRelDeclaracaoRendimentos(nullptr, 1, "BDCODEMP = 1", "", 2023, 2, 3, 4); }),
              "select * from SP_KRHF_DECLARACAO_DOMESTICO('BDCODEMP = 1',  null , 202301, 202312, 4, 2, 3) order by  "
              "BDCODEMP, BDNOMCOL ");
    // Domestic: the conditions quoted through the helper, situation 1 (all) as null, the order by code.
    // The apostrophe stays text: the condition on a name runs, and nobody of that name is found.
    EXPECT_FALSE(m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "BDCODEMP = 1", "BDNOMCOL = 'D''Ávila'",
                                                             "15/03/2024", "2023", "", "4", "", " ", 0, 1));
    // The condition arrives as D''Ávila, already doubled for its own literal. Quoting the whole
    // condition doubles each apostrophe again, to D''''Ávila, and the database takes one layer off
    // when it reads the argument. Empty and blank texts both become null, while the issue date is
    // passed day first as given.
    EXPECT_EQ(m->GetCommandText(),
              "select * from SP_KRHF_DECLARACAO_DOMESTICO('BDCODEMP = 1', 'BDNOMCOL = ''D''''Ávila''', 2023,  null "
              ",  null , '4',  null , 'BDCODCOL ', '15/03/2024',  null )");
    EXPECT_EQ(Texto(m.get(), "SP_KRHF_DECLARACAO_DOMESTICO",
                    [&] {
                        // Here blank conditions are passed as empty strings, unlike the other
                        // blank arguments, which become null. The order 1 gives BDNOMCOL, and
                        // situation 2 is passed as a number.
                        m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "", "", "", "2023", "9", "", "", "", 1, 2);
                    }),
              "select * from SP_KRHF_DECLARACAO_DOMESTICO('', '', 2023, '9',  null ,  null ,  null , 'BDNOMCOL ',  "
              "null , 2)");
    // The year is written into the statement without quotes, so it must convert to a whole number
    // first; this text does not.
    EXPECT_THROW(m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "", "", "", "2023)--", "", "", "", "", 0, 0),
                 EConvertError);
}

TEST_F(RecibosColConTest, AssociatedPayItems) {
    auto m = Mgr();
    // tipo picks the kind of association, ativas limits the window to the reference month, ordem
    // picks the sort, and esperado is the full statement, also used to label a failure.
    struct Caso {
        int tipo;
        bool ativas;
        int ordem;
        const char* esperado;
    };
    // Kind 2 adds the filter bdsimnao = 1, the refused items, and kind 0 adds none. Without ativas
    // the window runs from 1900 to 3000; with it, the window ends on the last day of 202402, which
    // is 02/29 in a leap year.
    const Caso casos[] = {
        {2, false, 0,
         "SELECT * FROM KRHF_SP_UNION_VERBAS_SIM_NAO_2('BDCODEMP = 1', null ,null ,'01/01/1900','12/31/3000',null "
         ",'t.bdsimnao = 1')order by bdcodemp, bdcodcol, bdsimnao, bdcodver "},
        {0, true, 1,
         "SELECT * FROM KRHF_SP_UNION_VERBAS_SIM_NAO_2('BDCODEMP = 1', null ,null ,'01/01/1900','02/29/2024',null "
         ",null)order by bdcodemp, bdnomcol, bdsimnao, bdcodver "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Texto(m.get(), "KRHF_SP_UNION_VERBAS_SIM_NAO_2",
                        [&] {
                            m->GetSQlRelVerbasAssociadas(nullptr, c.ordem, c.tipo, "BDCODEMP = 1", "", 202402, 0, 0, 0,
                                                         c.ativas);
                        }),
                  c.esperado);
    }

    // The employee list of the second layout runs on the schema: alphabetical, active in January.
    EXPECT_TRUE(m->GetSQlRelVerbasAssociadas2("bdcodemp = 1", "", "", "", "", 202401, coAlfabetica, tcSomenteAtivos));
    const std::string w = m->GetCommandText();
    // The month 202401 is widened to its first and last day, written month first.
    EXPECT_NE(w.find(" join SP_SOMENTE_ATIVOS('01/01/2024', '01/31/2024')"), std::string::npos) << w;
    EXPECT_NE(w.find(" where COL.BDCODEMP = 1 order by COL.BDCODEMP,bdnomeordem,COL.BDCODCOL "), std::string::npos)
        << w;
    std::vector<std::string> nomes;
    for (m->First(); !m->Eof(); m->Next()) nomes.push_back(m->FieldByName("BDNOMCOL").AsString());
    // Alphabetical order puts code 2 before code 1. Bruno still counts as active in January
    // although he leaves on its last day.
    EXPECT_EQ(nomes, (std::vector<std::string>{"Ana", "Bruno"}));
    // Nobody has code 99, so the call returns false, yet its text can still be read afterwards.
    // Order by code drops the name column from the sort.
    EXPECT_FALSE(m->GetSQlRelVerbasAssociadas2("", "BDCODCOL = 99", "", "", "", 202401, coCodigo, tcTodosFuncionarios));
    EXPECT_NE(m->GetCommandText().find(" where COL.BDCODCOL = 99 order by COL.BDCODEMP,COL.BDCODCOL "),
              std::string::npos);
}

// The first half reads the register of notes and coins, the second builds the net pay to be broken
// down, by company or by employee.
TEST_F(RecibosColConTest, CashBreakdown) {
    auto m = Mgr();
    // The leading space in " 2" is accepted: the code is converted to a number and written back as
    // 2.
    EXPECT_TRUE(m->GetSQlRelCelulasMoedasCab(nullptr, " 2", "1"));
    EXPECT_EQ(m->GetCommandText(), "select * from TNOTAS where BDCODIND = 2 and BDTIPONOTAS = 1");
    EXPECT_EQ(m->FieldByName("BDDESCNOTA").AsString(), "Cem reais");
    // The fixture's one note has type 1, so type 0 finds nothing.
    EXPECT_FALSE(m->GetSQlRelCelulasMoedasCab(nullptr, "2", "0"));
    // Both codes are inlined: a text that is no whole number never reaches the SQL.
    for (const char* mau : {"1 or 1=1", "", "x"}) {
        SCOPED_TRACE(mau);
        // Each bad text is tried in both positions, since each code is converted on its own. An
        // empty code is refused too; it does not mean all.
        EXPECT_THROW(m->GetSQlRelCelulasMoedasCab(nullptr, mau, "1"), EConvertError);
        EXPECT_THROW(m->GetSQlRelCelulasMoedasCab(nullptr, "1", mau), EConvertError);
    }

    TParametrosRelatorio_RH p;
    p.SetOrdemImpressao(coData);   // print order 2: no order
    p.SetSitColaborador(tcTodosFuncionarios);
    const std::string wEmp = Texto(m.get(), "KRHF_SP_CONS_CALC_FOLHANORMAL",
                                   [&] { m->GetSQlRelCelulasMoedasCalculo(nullptr, 0, "BDCODEMP = 1", "", 202401, p); });
    // Layout 0 groups by company and computes net pay as earnings less deductions. This order adds
    // no ORDER BY, and asking for all employees adds no WHERE.
    EXPECT_EQ(wEmp,
              "select folhas.BDCODEMP, folhas.BDNOMEMP, empresas.BDCNPJEMP, empresas.bdieemp, SUM(BDPROVENTO) - "
              "SUM(BDDESCONTO) BDLIQUIDO from KRHF_SP_CONS_CALC_FOLHANORMAL('BDCODEMP = 1',  null , 202401) folhas "
              "left join SP_CONSULTAEMPRESAS(null, null, null) empresas on empresas.BDCODEMP = folhas.BDCODEMP  "
              "group by folhas.BDCODEMP, folhas.BDNOMEMP, empresas.BDCNPJEMP, empresas.bdieemp ");
    p.SetOrdemImpressao(coAlfabetica);
    p.SetSitColaborador(tcSomenteDemitidos);
    const std::string wCol = Texto(m.get(), "KRHF_SP_CONS_CALC_FOLHANORMAL",
                                   [&] { m->GetSQlRelCelulasMoedasCalculo(nullptr, 1, "", "", 202402, p); });
    // The situation filter is an EXISTS on company and employee together, because a code alone
    // repeats between companies. The month 202402 becomes its last day, 02/29/2024.
    EXPECT_NE(wCol.find(" where exists(select SODEMIT.BDCODEMP, SODEMIT.BDCODCOL from SP_SOMENTE_DEMITIDOS("
                        "'02/29/2024') SODEMIT where SODEMIT.BDCODEMP = folhas.BDCODEMP and SODEMIT.BDCODCOL = "
                        "folhas.BDCODCOL) "),
              std::string::npos)
        << wCol;
    // Names are compared in upper case, and the code after each name keeps two companies or
    // employees of equal name apart.
    EXPECT_NE(wCol.find(" order by UPPER(folhas.BDNOMEMP), folhas.BDCODEMP, UPPER(folhas.BDNOMCOL), "
                        "folhas.BDCODCOL "),
              std::string::npos);
}

// The preview, income-statement, associated-pay-item and payroll-line procedures on their rows.
TEST_F(RecibosColConTest, StatementProceduresOnTheirRows) {
    auto m = Mgr();
    // The preview by the forecast's competence (both forms) and, in the second, by its payment month.
    struct TPrevia { int Modelo, TipoFiltro, RefIni, RefFim; bool Lista; };
    // Ana's forecast is for 20/03 and is paid on 02/04. Filter 0 goes by the forecast's month,
    // 202403, in both layouts. Filter 1 goes by payment month in layout 0, so March is empty and
    // April finds her. Layout 1 does not receive the filter and still reads April as the
    // forecast's month, which finds nothing.
    for (const TPrevia& c : {TPrevia{1, 0, 202403, 202403, true}, TPrevia{0, 0, 202403, 202403, true},
                             TPrevia{0, 1, 202403, 202403, false}, TPrevia{0, 1, 202404, 202404, true},
                             TPrevia{1, 1, 202404, 202404, false}}) {
        SCOPED_TRACE(std::to_string(c.Modelo) + "/" + std::to_string(c.TipoFiltro) + "/" + std::to_string(c.RefIni));
        ASSERT_EQ(m->GetSQlRelReciboPreviaRescisao(nullptr, 0, c.Modelo, "BDCODEMP = 1", "", c.RefIni, c.RefFim, 0, 0,
                                                   0, c.TipoFiltro),
                  c.Lista);
        // With no row expected there are no fields to read.
        if (!c.Lista) continue;
        EXPECT_EQ(m->RecordCount(), 1);
        EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Ana");
        EXPECT_EQ(m->FN("BDDATARESCISAO").AsDateTime(), EncodeDate(2024, 3, 20));
        EXPECT_EQ(m->FN("BDCALCULADA").AsInteger(), 1);
        // The 99.9 comes from the preview's own payroll row for 202403, not from the normal
        // payroll.
        EXPECT_DOUBLE_EQ(m->FN("BDINSSFN").AsFloat(), 99.9);
    }
    // Bruno has a real termination but no preview, so even the whole of 2024 gives nothing for
    // him.
    EXPECT_FALSE(m->GetSQlRelReciboPreviaRescisao(nullptr, 0, 1, "", "BDCODCOL = 1", 202401, 202412, 0, 0, 0, 0));

    // The employees' statement of 2024: Bruno's January, earnings less deductions, the payroll's taxes.
    ASSERT_TRUE(m->GetSQlRelDeclaracaoRendimentos(nullptr, 0, "BDCODEMP = 1", "", 2024, 0, 0, 0));
    EXPECT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDREF").AsInteger(), 202401);
    EXPECT_DOUBLE_EQ(m->FN("BDPROVENTOS").AsFloat(), 3000);
    EXPECT_DOUBLE_EQ(m->FN("BDDESCONTOS").AsFloat(), 270);
    EXPECT_DOUBLE_EQ(m->FN("BDLIQUIDO").AsFloat(), 2730);
    EXPECT_DOUBLE_EQ(m->FN("BDIRRF").AsFloat(), 12.5);
    EXPECT_TRUE(m->FN("BDDATAEMISSAO").IsNull());
    // The fixture has no payroll in 2023.
    EXPECT_FALSE(m->GetSQlRelDeclaracaoRendimentos(nullptr, 0, "", "", 2023, 0, 0, 0));
    EXPECT_FALSE(m->GetSQlRelDeclaracaoRendimentos(nullptr, 0, "", "", 2024, 0, 0, 7)) << "a function nobody has";
    // The domestic form: the issue date read day first, codes or conditions, the situation of December.
    ASSERT_TRUE(m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "BDCODEMP = 1", "BDCODCOL = 1", "15/03/2025",
                                                            "2024", "", "", "", "", 1, 2));
    // The issue date is read day first: 15/03/2025 could not be a month-first date.
    EXPECT_EQ(m->FN("BDDATAEMISSAO").AsDateTime(), EncodeDate(2025, 3, 15));
    EXPECT_EQ(m->FN("BDANO").AsInteger(), 2024);
    EXPECT_FALSE(m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "", "", "", "2024", "", "", "", "", 0, 0))
        << "Bruno left in January: not active in December";
    // Nobody in this fixture is linked to a class, so the class condition matches no one.
    EXPECT_FALSE(m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "", "", "", "2024", "", "BDCODCLA = 5", "", "",
                                                             0, 1));
    // A condition that is not one of ours never runs.
    EXPECT_ANY_THROW(m->GetSQlRelDeclaracaoRendimentosDomesticos(nullptr, "", "", "", "2024", "1) or (1=1", "", "",
                                                                 "", 0, 1));

    // Associated pay items: the recurring one (0) and the refused one (1); by kind; a window before both.
    struct TAssoc { int Tipo; bool Ativas; int Ref; std::vector<std::string> Linhas; };
    // Bruno's recurring item starts on 01/02/2020 with no end, and his refused item covers 2023.
    // Kind 0 lists both, kind 2 the refused one, kind 1 the recurring one, still running in
    // 202402. A window ending in 201912 comes before both.
    for (const TAssoc& c : {TAssoc{0, false, 0, {"0/1/Saldo de salário", "1/2/INSS"}},
                            TAssoc{2, false, 0, {"1/2/INSS"}}, TAssoc{1, true, 202402, {"0/1/Saldo de salário"}},
                            TAssoc{0, true, 201912, {}}}) {
        SCOPED_TRACE(std::to_string(c.Tipo) + "/" + std::to_string(c.Ref));
        EXPECT_EQ(m->GetSQlRelVerbasAssociadas(nullptr, 0, c.Tipo, "BDCODEMP = 1", "BDCODCOL = 1", c.Ref, 0, 0, 0,
                                               c.Ativas),
                  !c.Linhas.empty());
        std::vector<std::string> lidas;
        // Each line is refused flag, pay item code and description, so 1/2/INSS is item 2,
        // refused.
        for (m->First(); !m->Eof(); m->Next())
            lidas.push_back(m->FN("BDSIMNAO").AsString() + "/" + m->FN("BDCODVER").AsString() + "/" +
                            m->FN("BDDESCVER").AsString());
        EXPECT_EQ(lidas, c.Linhas);
    }

    // The cash breakdown's net pay of January, per employee and per company.
    TParametrosRelatorio_RH p;
    p.SetOrdemImpressao(coCodigo);
    p.SetSitColaborador(tcTodosFuncionarios);
    // Bruno has the only payroll of January, so the company's net and the employee's net are the
    // same 2730, and both layouts give one row.
    for (int wModelo : {0, 1}) {
        SCOPED_TRACE(wModelo);
        ASSERT_TRUE(m->GetSQlRelCelulasMoedasCalculo(nullptr, wModelo, "BDCODEMP = 1", "", 202401, p));
        EXPECT_EQ(m->RecordCount(), 1);
        EXPECT_DOUBLE_EQ(m->FN("BDLIQUIDO").AsFloat(), 2730);
        EXPECT_EQ(m->FN("BDNOMEMP").AsString(), "Matriz");
    }
    // There is no payroll for February, hence no net pay to break down.
    EXPECT_FALSE(m->GetSQlRelCelulasMoedasCalculo(nullptr, 1, "", "", 202402, p));
}
