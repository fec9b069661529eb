// The annual record card (bases and pay items) and the FGTS bases of terminated employees, compared
// and run on a fixture with one employee in every kind of payroll, a second whose 13th-salary
// advance was not paid with vacations, a branch company known by an auxiliary document and an
// autonomous worker's service payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Reads the manager's rows from first to last into text lines, with "|" between the requested
// columns, so that a whole result compares as one vector. The separator is added once the line has
// some text, so the first column must not be empty or its place would be lost; the tests begin
// with BDTIPOCOL or BDCODEMP. An empty value further on shows as nothing between two bars.
std::vector<std::string> LinhasFicha(TDAOFactory* m, const std::vector<std::string>& prCampos, bool prOrdena) {
    std::vector<std::string> r;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        for (const auto& c : prCampos) l += (l.empty() ? "" : "|") + m->FieldByName(c).AsString();
        r.push_back(l);
    }
    // The sort is by text, not by number, so "10" would come before "2". Pass false when the ORDER
    // BY of the statement is itself under test.
    if (prOrdena) std::sort(r.begin(), r.end());
    return r;
}

// Columns that the bases query must offer even when it has no rows. The ending tells the payrolls
// apart (FN, 13FN, A13, 13, C13, FA); the A13 columns exist for FGTS but not for INSS or IRRF.
const std::vector<std::string> kColunasBases = {
    "BDFGTSFN",  "BDFGTS13FN",  "BDFGTSA13",  "BDFGTS13",   "BDFGTSC13",   "BDFGTSFA",   "BDBFGTSFN",
    "BDBFGTS13FN", "BDBFGTSA13", "BDBFGTS13", "BDBFGTSC13", "BDBFGTSFA",   "BDINSSFN",   "BDINSS13FN",
    "BDINSS13",  "BDINSSC13",   "BDINSSFA",   "BDBINSSFN",  "BDBINSS13FN", "BDBINSS13",  "BDBINSSC13",
    "BDBINSSFA", "BDIRRFFN",    "BDIRRF13FN", "BDIRRFFEFN", "BDIRRF13",    "BDIRRFC13",  "BDIRRFFA",
    "BDBIRRFFN", "BDBIRRF13FN", "BDBIRRF13",  "BDBIRRFC13", "BDBIRRFFA",   "BDBRAISFN",  "BDBRAISFA"};

}  // namespace

// The rows are inserted once for the whole suite and the tests below only run selects, so they do
// not depend on each other's order. A test that changed a row would alter the totals the others
// expect.
class FichaAnualColConTest : public DbTest {
protected:
    // This static method hides the one of DbTest, so the base version is called by name, and
    // before Script inserts anything.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The amounts can be traced in the expected rows: Bruno's January FGTS is 80 + 8 = 88 on a
        // base of 1000 + 100 = 1100, and his February base is 100 + 50 + 5 = 155. The extra
        // payrolls of 31 March and 1 April lie on either side of the end of 202403. Employee code
        // 1 exists in both companies, so a code identifies nobody without its company.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Um', '12.345.678/0001-90')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Dois', '123')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDDOCAUXILIAR) values (2, 202001, 'Dois', "
            "'CEI-9')",
            "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (1, 'SP', 'São Paulo')",
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA) values (1)",
            // 1 Bruno terminated in March 2024, 2 Ana in February, 3 Caio never; 1 Davi of company 2
            // terminated in February.
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) values "
            "(1, 1, 0, '111', '2020-01-10', 'M1')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) values "
            "(1, 2, 0, '222', '2021-01-10', 'M2')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) values "
            "(1, 3, 0, '333', '2021-01-10', 'M3')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA) values "
            "(2, 1, 0, '444', '2019-01-10', 'M4')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Bruno')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202403, 'Bruno Lima')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202001, 'Ana')",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL, BDCTPSCOL, BDCODUF) values "
            "(1, 1, 202001, '12345', '777', 1)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 1, '2024-03-10', 202403)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 2, '2024-02-15', 202402)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(2, 1, '2024-02-20', 202402)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values "
            "(1, 1, 202001, 101)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values "
            "(1, 1, 202402, 103)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 1, 1, 1, 7, '2020-01-10')",
            // Totals of every kind of payroll of Bruno (nulls count as 0; February split by service taker, a
            // complement of February whole and another split), Ana's and Davi's.
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDFGTSFEFN, BDBFGTSFN, "
            "BDBFGTSFEFN, BDINSSFN, BDINSSFEFOLFN, BDBINSSFN, BDBINSSFEFOLFN, BDIRRFFN, BDIRRFFEFN, BDBIRRFFN, "
            "BDBIRRFFEFN, BDBRAISFN) values (1, 1, 202401, 80, 8, 1000, 100, 90, 9, 1000, 100, 10, 1, 900, 90, 1000)",
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDFGTSFT, BDBFGTSFT) "
            "values (1, 1, 202402, 1, 8, 100)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDFGTSFC, BDBFGTSFC) values "
            "(1, 1, 202402, '2024-03-05', 4, 50)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDBFGTSFC) "
            "values (1, 1, 202402, 1, '2024-03-06', 5)",
            "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDFGTSA13, BDBASEFGTSA13, BDCALCFERA13) values "
            "(1, 1, 202401, 40, 500, 'TRUE')",
            "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDBASEFGTSA13, BDCALCFERA13) values "
            "(1, 2, 202401, 300, 'FALSE')",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDBASEFGTS13, BDVALORINSS13) values "
            "(1, 1, 202402, 10, 1)",
            "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDBASEFGTSC13) values "
            "(1, 1, 202401, 202403, 20)",
            "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDREF, BDBFGTSFA, BDFGTSFA) "
            "values (1, 1, 1, '2024-03-31', 202403, 30, 2.4)",
            "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDREF, BDBFGTSFA) values "
            "(1, 1, 1, '2024-04-01', 202404, 99)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (2, 1, 202402, 700)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 3, 202401, 900)",
            // Pay items of the same payrolls.
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (10, 'Salário', '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202001, 0)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202401, 10, "
            "1000)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values "
            "(1, 1, 202402, '2024-03-05', 10, 40)",
            "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13) values "
            "(1, 1, 202401, 10, 500)",
            "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13) values "
            "(1, 2, 202401, 10, 300)",
            "insert into KRHF_EMP_TVERBAC13 (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDCODVER, BDVALVC13) values "
            "(1, 1, 202401, 202403, 10, 20)",
            "insert into KRHF_EMP_TVERBAFA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDCODVER, BDVALVFA) values "
            "(1, 1, 1, '2024-03-31', 10, 30)",
            "insert into KRHF_EMP_TVERBAFA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDCODVER, BDVALVFA) values "
            "(1, 1, 1, '2024-04-01', 10, 99)",
            // An autonomous worker's service payment of February.
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (500, '555')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (500, 202001, 'Zeca')",
            "insert into KRH_BASE_TTERC_DOC (BDCODTER, BDPISTER) values (500, '999')",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDVALORINSS, BDBASEINSS, "
            "BDVALORIR, BDBASEIR) values (1, 500, 1, 202402, 11, 100, 1, 90)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values "
            "(1, 500, 1, 10, 100)",
        });
    }

    // The manager is created with a null owner, so the unique_ptr is what destroys it at the end
    // of the test.
    std::unique_ptr<TRH_COLCONMGR> Mgr() {
        return std::unique_ptr<TRH_COLCONMGR>(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    }
};

// Two requests must give no rows yet keep the columns: the Zerado flag, and "<NULO>" for both
// employees and autonomous workers. A caller can then bind the result as usual without a special
// case for an empty card.
TEST_F(FichaAnualColConTest, BasesEmptyShapes) {
    auto m = Mgr();
    struct Caso {
        const char *Col, *Aut;
        // ComTipo tells whether BDTIPOCOL is expected: the zeroed text has no such column, while
        // the text for two "<NULO>" parts has it.
        bool Zerado, ComTipo;
    } casos[] = {{"", "", true, false}, {"<NULO>", "<NULO>", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Col) + (c.Zerado ? " zerado" : ""));
        m->Select_RelatorioFichaFinanceiraAnual_Bases("BDCODEMP = 1", c.Col, c.Aut, 202401, 202412, c.Zerado);
        EXPECT_TRUE(m->IsEmpty());
        EXPECT_EQ(m->TemCampo("BDTIPOCOL"), c.ComTipo);
        for (const auto& col : kColunasBases) EXPECT_TRUE(m->TemCampo(col)) << col;
    }
    // The zeroed shape does not need a company condition either.
    m->Select_RelatorioFichaFinanceiraAnual_Bases("", "", "", 202401, 202412, true);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means
    // "begins with". In the statement, "first 0" returns no rows, while the literals 0 and 0.00
    // still give the columns their names and numeric types.
    EXPECT_EQ(m->GetCommandText().rfind("select first 0 BDCODEMP, 0 BDCODCOL, 0 BDREFFN, 0.00 BDFGTSFN, 0.00 "
                                        "BDFGTS13FN, ", 0),
              0u);
}

// The query is a union with one select per payroll table, grouped by company, employee and month.
// The test checks pieces of the text first and then the sums, for employees alone, for autonomous
// workers alone and for both.
TEST_F(FichaAnualColConTest, BasesOfEveryKindOfPayroll) {
    auto m = Mgr();
    m->Select_RelatorioFichaFinanceiraAnual_Bases("BDCODEMP = 1", "BDCODCOL = 1", "<NULO>", 202401, 202403, false);
    // A copy of the text is kept, because the manager is used for further selects later in the
    // test.
    const std::string t = m->GetCommandText();
    EXPECT_EQ(t.rfind("select 0 BDTIPOCOL, BDCODEMP, BDCODCOL, BDREFFN, SUM(BDFGTSFN) BDFGTSFN, SUM(BDFGTS13FN) "
                      "BDFGTS13FN, ", 0),
              0u);
    // A select of the union fills the columns of its own payroll and puts 0.00 in those of the
    // others, so that the outer SUM can add them together. COALESCE is needed on both terms of
    // BDFGTSFN + BDFGTSFEFN, since one null would make the whole sum null.
    EXPECT_NE(t.find("from ( select FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN BDREFFN, COALESCE(FN.BDFGTSFN, 0) + "
                     "COALESCE(FN.BDFGTSFEFN, 0) BDFGTSFN, COALESCE(FN.BDFGTS13FN, 0) BDFGTS13FN, 0.00 BDFGTSA13, "),
              std::string::npos);
    // The caller's conditions are written without an alias, and "FN." is put before the field name
    // in the selects of the union. The month limits are inclusive at both ends.
    EXPECT_NE(t.find("from VW_FOLHA_NORMAL_MES FN where FN.BDREFFN >= 202401 and FN.BDREFFN <= 202403 and "
                     "FN.BDCODEMP = 1 and FN.BDCODCOL = 1 union all select FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN "
                     "BDREFFN, "),
              std::string::npos);
    // The table's field is BDBASEFGTSA13, but the card's column is BDBFGTSA13; the alias must
    // follow the name in kColunasBases.
    EXPECT_NE(t.find("COALESCE(FN.BDBASEFGTSA13, 0) BDBFGTSA13, "), std::string::npos);
    // Here the month comes from BDREF, so the row of 202404 with a base of 99 falls outside the
    // period.
    EXPECT_NE(t.find("from KRHF_EMP_TFOLHAAVULSA FN where FN.BDREF >= 202401 and FN.BDREF <= 202403 and "
                     "FN.BDCODEMP = 1 and FN.BDCODCOL = 1) group by BDCODEMP, BDCODCOL, BDREFFN"),
              std::string::npos);
    // January gives INSS 90 + 9 = 99 and an IRRF base of 900 + 90 = 990, while the IRRF amounts
    // stay apart as 10 and 1. The C13 base of 20 counts in 202401, its BDREF13, not in 202403, its
    // BDREFC13. The advance of 500 is included here although its BDCALCFERA13 is TRUE. AsString
    // writes 2.4 with a decimal comma.
    EXPECT_EQ(LinhasFicha(m.get(), {"BDTIPOCOL", "BDREFFN", "BDFGTSFN", "BDBFGTSFN", "BDFGTSA13", "BDBFGTSA13",
                                    "BDBFGTS13", "BDBFGTSC13", "BDBFGTSFA", "BDFGTSFA", "BDINSSFN", "BDINSS13",
                                    "BDIRRFFN", "BDIRRFFEFN", "BDBIRRFFN", "BDBRAISFN"},
                          true),
              (std::vector<std::string>{"0|202401|88|1100|40|500|0|20|0|0|99|0|10|1|990|1000",
                                        "0|202402|12|155|0|0|10|0|0|0|0|1|0|0|0|0",
                                        "0|202403|0|0|0|0|0|0|30|2,4|0|0|0|0|0|0"}));

    // Autonomous workers only, with the services' INSS and IRRF.
    m->Select_RelatorioFichaFinanceiraAnual_Bases("BDCODEMP = 1", "<NULO>", "BDCODTER = 500", 202401, 202403, false);
    // For autonomous workers the month is BDREFINSSSERV, and the condition is on BDCODTER, though
    // the result is still grouped by BDCODCOL.
    EXPECT_NE(m->GetCommandText().find("from KRHF_BASE_CALC_TERC FN where FN.BDREFINSSSERV >= 202401 and "
                                       "FN.BDREFINSSSERV <= 202403 and FN.BDCODEMP = 1 and FN.BDCODTER = 500) group by "
                                       "BDCODEMP, BDCODCOL, BDREFFN "),
              std::string::npos);
    // The worker's code 500 therefore arrives in BDCODCOL, and BDTIPOCOL 1 is what separates it
    // from an employee with the same code. The FGTS column is 0.
    EXPECT_EQ(LinhasFicha(m.get(), {"BDTIPOCOL", "BDCODCOL", "BDREFFN", "BDINSSFN", "BDBINSSFN", "BDIRRFFN",
                                    "BDBIRRFFN", "BDFGTSFN"},
                          true),
              (std::vector<std::string>{"1|500|202402|11|100|1|90|0"}));

    // Both parts; an employee condition without a company condition is ignored.
    m->Select_RelatorioFichaFinanceiraAnual_Bases("", "BDCODCOL = 1", "", 202401, 202402, false);
    // Caio appears although he has no termination, because the card does not ask for one. Bruno's
    // March row is missing because this period ends in 202402.
    EXPECT_EQ(LinhasFicha(m.get(), {"BDTIPOCOL", "BDCODEMP", "BDCODCOL", "BDREFFN"}, true),
              (std::vector<std::string>{"0|1|1|202401", "0|1|1|202402", "0|1|2|202401", "0|1|3|202401",
                                        "0|2|1|202402", "1|1|500|202402"}));
}

// Pay items come from their own tables and follow their own rules about period and advances, so
// the values here need not match those of the bases query.
TEST_F(FichaAnualColConTest, PayItemsOfTheCard) {
    auto m = Mgr();
    m->Select_RelatorioFichaFinanceiraAnual_Verbas("BDCODEMP = 1", "", "", 202401, 202403, "", "", "", "");
    const std::string t = m->GetCommandText();
    // The item table is joined to the advance's totals row to read BDCALCFERA13, with null taken
    // as FALSE. Bruno's advance of 500 is marked TRUE and drops out; Ana's 300 stays.
    EXPECT_NE(t.find("join KRHF_EMP_TA13SAL A13 on (A13.BDCODEMP = FA13.BDCODEMP and A13.BDCODCOL = FA13.BDCODCOL "
                     "and A13.BDREFA13 = FA13.BDREFA13) where FA13.BDREFA13 >= 202401 and FA13.BDREFA13 <= 202403 and "
                     "COALESCE(UPPER(A13.BDCALCFERA13), 'FALSE') = 'FALSE' "),
              std::string::npos);
    // The period is tested on two different fields: BDREF13 against its start and BDREFC13 against
    // its end. The fixture's row, 202401 with 202403, just fits both limits.
    EXPECT_NE(t.find("where FC13.BDREF13 >= 202401 and FC13.BDREFC13 <= 202403"), std::string::npos);
    // The month is cut out of the date's text: '2024-03-31' gives '2024' and '03', hence 202403.
    // The filter works on the date itself, from the first day of the first month to the last day
    // of the last one.
    EXPECT_NE(t.find("SUBSTRING(CAST(FA.BDDATAFA AS VARCHAR(10)) FROM 1 FOR 4)||SUBSTRING(CAST(FA.BDDATAFA AS "
                     "VARCHAR(10)) FROM 6 FOR 2) BDREF, FA.BDCODVER, FA.BDVALVFA BDVALVFN from KRHF_EMP_TVERBAFA FA "
                     "where FA.BDDATAFA between '01/01/2024' and '03/31/2024' and FA.BDCODEMP = 1"),
              std::string::npos);
    // Service items are grouped by worker, item and month, so several services with the same item
    // in one month share a row.
    EXPECT_NE(t.find("group by SERV.BDCODEMP,SERV.BDCODTER,VR.BDTIPOCODVER,SERV.BDCODVER,VER.BDDESCVER,"
                     "TSERV.BDREFINSSSERV "),
              std::string::npos);
    // The advance paid with vacations and the extra payroll of the day after are left out; the name
    // is the one in force at the end of the period.
    EXPECT_EQ(LinhasFicha(m.get(), {"BDTIPOCOL", "BDCODCOL", "BDREFFN", "BDVALVFN", "BDNOMCOL", "BDNOMCOLUPPER",
                                    "BDDESCVER", "BDPISCOL", "BDSIGLAUF"},
                          true),
              (std::vector<std::string>{"0|1|202401|1020|Bruno Lima|BRUNO LIMA|Salário|12345|SP",
                                        "0|1|202402|40|Bruno Lima|BRUNO LIMA|Salário|12345|SP",
                                        "0|1|202403|30|Bruno Lima|BRUNO LIMA|Salário|12345|SP",
                                        "0|2|202401|300|Ana|ANA|Salário||", "1|500|202402|100|Zeca|ZECA|Salário|999|"}));

    // Union, class and function conditions join the link views; neither part: the columns alone.
    m->Select_RelatorioFichaFinanceiraAnual_Verbas("BDCODEMP = 1", "BDCODCOL = 1", "<NULO>", 202401, 202403,
                                                   "BDCODSINTRAB = 3", "BDCODCLA = 4", "BDCODTFUC = 9", "");
    // The three conditions go to three different aliases, so a field passed in the wrong parameter
    // would be looked up in the wrong view.
    EXPECT_NE(m->GetCommandText().find(" where COLVINC.BDCODSINTRAB = 3 and COLCONVINC.BDCODCLA = 4 and "
                                       "VINCDIA.BDCODTFUC = 9"),
              std::string::npos);
    // The fixture has no link rows for Bruno, so these conditions leave nothing.
    EXPECT_TRUE(m->IsEmpty());
    m->Select_RelatorioFichaFinanceiraAnual_Verbas("BDCODEMP = 1", "<NULO>", "<NULO>", 202401, 202403, "", "", "", "");
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_TRUE(m->TemCampo("BDVALVFN"));
    EXPECT_TRUE(m->TemCampo("BDNOMCOLUPPER"));
}

// The FGTS query starts from terminations: a month's bases are listed only for an employee with a
// termination row, and then narrowed by situation, cost centre and company.
TEST_F(FichaAnualColConTest, FGTSBasesOfTerminatedEmployees) {
    auto m = Mgr();
    m->Select_FGTS_BasesValores("", "", "202403", TDateTime(0.0), tcTodosFuncionarios, 0);
    const std::string t = m->GetCommandText();
    // A CNPJ with its punctuation has 18 characters, as in '12.345.678/0001-90'; the '123' of
    // company 2 is shorter, so 'CEI-9' is shown. Note the alias too: SUM(BDBFGTSFN) comes out as
    // BDFGTSFN, so this column holds the base, 1100 for Bruno's January, and not the 88 of FGTS.
    EXPECT_EQ(t.rfind("select BDCODEMP, BDCODCOL, BDREFFN, case when char_length(BDCNPJEMP) < 18 then BDDOCAUXILIAR "
                      "else BDCNPJEMP end BDCNPJEMP, BDCPFCOL, BDDATAADMCOL, BDMATRICULA, BDCATEGORIAESOCIAL, "
                      "SUM(BDBFGTSFN) BDFGTSFN, ",
                      0),
              0u);
    // The inner join removes Caio. The first limit, 202402, stays beside the requested month
    // 202403, so Bruno's extra payroll of March does not appear.
    EXPECT_NE(t.find(" JOIN KRH_EMP_TRESCISAO RESC ON  RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = COL.BDCODCOL "
                     "where FN.BDREFFN <= 202402 and FN.BDREFFN <= 202403"),
              std::string::npos);
    EXPECT_NE(t.find("order by BDCODEMP, BDCODCOL, BDREFFN,BDMATRICULA, BDCPFCOL  "), std::string::npos);
    // No month after February 2024, no one without a termination; the short document gives way.
    const std::vector<std::string> wTodos = {
        "1|1|202401|12.345.678/0001-90|101|1100|0|500|0|20|0", "1|1|202402|12.345.678/0001-90|103|155|0|0|10|0|0",
        "1|2|202401|12.345.678/0001-90||0|0|300|0|0|0", "2|1|202402|CEI-9||700|0|0|0|0|0"};
    // BDCATEGORIAESOCIAL follows the month of the row: Bruno has 101 in January and 103 from
    // 202402 on. Ana and Davi have no category row and keep an empty place.
    const std::vector<std::string> wCampos = {"BDCODEMP", "BDCODCOL", "BDREFFN", "BDCNPJEMP", "BDCATEGORIAESOCIAL",
                                              "BDFGTSFN", "BDFGTS13FN", "BDFGTSA13", "BDFGTS13", "BDFGTSC13",
                                              "BDFGTSFA"};
    // The lines are left unsorted, so this also checks the ORDER BY by company, employee and
    // month.
    EXPECT_EQ(LinhasFicha(m.get(), wCampos, false), wTodos);

    // Ana and Davi left in February and Bruno in March, so the expected keys show whom each
    // situation lets through. For 202403, tcSomenteDemitidos gives Bruno alone. With month "0" and
    // a server date, tcSomenteDemMes gives the employees of both months. Cost centre 7 belongs to
    // Bruno only.
    struct Caso {
        const char *Emp, *Ref;
        // Server date as a plain number; 0 is passed where the month itself is given.
        double Servidor;
        TSituacaoFuncionario Sit;
        int CC;
        std::vector<std::string> Chaves;
    } casos[] = {
        {"", "202402", 0, tcSomenteDemMes, 0, {"1|2|202401", "2|1|202402"}},
        {"", "202403", 0, tcSomenteDemitidos, 0, {"1|1|202401", "1|1|202402"}},
        {"", "0", EncodeDate(2024, 3, 15).Val, tcSomenteDemMes, 0,
         {"1|1|202401", "1|1|202402", "1|2|202401", "2|1|202402"}},
        {"", "202403", 0, tcTodosFuncionarios, 7, {"1|1|202401", "1|1|202402"}},
        {"BDCODEMP = 2", "202403", 0, tcTodosFuncionarios, 0, {"2|1|202402"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Ref) + " " + IntToStr(int(c.Sit)) + " " + IntToStr(c.CC));
        m->Select_FGTS_BasesValores(c.Emp, "", c.Ref, TDateTime(c.Servidor), c.Sit, c.CC);
        EXPECT_EQ(LinhasFicha(m.get(), {"BDCODEMP", "BDCODCOL", "BDREFFN"}, false), c.Chaves);
    }
    m->Select_FGTS_BasesValores("", "", "202402", TDateTime(0.0), tcSomenteDemMes, 7);
    // The month text is split into 02 and 2024 for the termination date. The cost centre is that
    // of the latest entry up to the month's last day, 29 February in 2024; an employee without an
    // entry counts as 0 and so does not match 7.
    EXPECT_NE(m->GetCommandText().find(" AND  EXTRACT(MONTH FROM RESC.BDDATARESCISAO) = 02 AND  EXTRACT(YEAR FROM "
                                       "RESC.BDDATARESCISAO) = 2024 and  7 =  COALESCE((SELECT FIRST 1 CC.BDCODTPCC "
                                       "from KRHF_EMP_TPREPFN cc where cc.bdcodemp = COL.bdcodemp and cc.bdcodcol = "
                                       "COL.bdcodcol            and cc.BDDATAENTRADA <= '02-29-2024'           order "
                                       "by  cc.BDDATAENTRADA desc ), 0)"),
              std::string::npos);
    // A month that is no number is refused before any SQL.
    EXPECT_THROW(m->Select_FGTS_BasesValores("", "", "2024' --", TDateTime(0.0), tcTodosFuncionarios, 0),
                 EConvertError);
}
