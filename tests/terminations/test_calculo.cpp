// The termination manager's calculation selects: the month bounds, the filters, the preview
// variants, the individual selects with the FGTS bases of the month before, the intermittent
// contract and the yes-or-no checks (texts compared and run on the schema).
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Holds terminations and previews without any employee rows in KRH_EMP_TCOLCON; tests whose
// selects join that table insert the ones they need. Nothing is deleted here, because the base
// TearDown empties these tables after each test.
class CalculoRescisaoTest : public RescisaoTest {
protected:
    void SetUp() override {
        // Company 1: employee 1 terminated on 28/02/2020 (notice projected to 15/03), 2 on 15/04/2020,
        // 3 on 10/03/2020 (a transfer), 4 intermittent on 20/05/2020; previews of 2 (10/03/2020)
        // and 4 (20/05/2020).
        Script({"insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDAVPREPRES, BDMULTA10PRES) values "
                "(1, 'Sem justa causa', 0, 1, 'TRUE')",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (2, 'Transferência', 1)",
                Resc(1, 1, "02/28/2020", "'03/15/2020'"), Resc(2, 1, "04/15/2020", "null"),
                Resc(3, 2, "03/10/2020", "null"), Resc(4, 1, "05/20/2020", "null"),
                "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV) values (1, "
                "2, 1, '03/10/2020')",
                "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV) values (1, "
                "4, 1, '05/20/2020')"});
    }
    static std::string Resc(int col, int pres, const std::string& data, const std::string& proj) {
        // The date is quoted here but proj is pasted in raw, so callers pass either a quoted date
        // or a bare null. BDREFRESCISAO and BDREFPROJECAOAVISO are not given, yet the tests filter
        // on them and read them back as months: the database derives them from the dates.
        return "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDPROJECAOAVISO) values "
               "(1, " +
               std::to_string(col) + ", " + std::to_string(pres) + ", '" + data + "', " + proj + ")";
    }
    // Sorting makes the comparison independent of the select's order, while duplicates stay
    // visible: a join that doubled a row would show its employee twice. The cursor is left at the
    // end, so callers must reposition it with SearchCol or First before reading a field.
    static std::vector<int> Cols(TDAOFactory* m) {
        std::vector<int> v;
        for (m->First(); !m->Eof(); m->Next()) v.push_back(m->FN("BDCODCOL").AsInteger());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The exact column list and order of the final select, 46 columns in all; a column added to or
    // moved in the manager's text has to be changed here too, along with the FieldCount check.
    static constexpr const char* kColunasFinais =
        "select RESC.BDCODEMP, PRESC.BDTIPOMOV, RESC.BDCODCOL, RESC.BDDATARESCISAO, RESC.BDDIASINDENIZADOS, "
        "RESC.BDDIASTRABALHADOS, RESC.BDDATANOTIF, RESC.BDPROJECAOAVISO, RESC.BDCODPRES, RESC.BDDATAAVPREVIO, "
        "RESC.BDDATAHOM, RESC.BDDATAPAGRESCISAO, RESC.BDSALDOFGTS, RESC.BDCALCFGTSMESANT, RESC.BDMAIORREMUNERACAO, "
        "RESC.BDDATAPAGGRFC, RESC.BDREPOSICAOVAGA, RESC.BDDISSIDIO, RESC.BDDATADISSIDIO, RESC.BDDESCANSOINDENIZADO, "
        "RESC.BDREFRESCISAO, RESC.BDDISPAVPREVRESC, RESC.BDNOVOEMPRESC, RESC.BDPERTRCTRESC, RESC.BDPERFGTSRESC, "
        "RESC.BDREFPROJECAOAVISO, PRESC.BDCODMFG, PRESC.BDCODSAQUE, PRESC.BDCODMRAIS, PRESC.BDCODMCAG, "
        "PRESC.BDDESCPRES, PRESC.BDINIPRES, PRESC.BDJCPRES, PRESC.BDAVPREPRES, PRESC.BDGRRFPRES, PRESC.BDESTPRES, "
        "PRESC.BDINDFER13, PRESC.BDTERMCONTRPRES, PRESC.BDMULTAPRES, PRESC.BDDIASAVPREPRES, PRESC.BDDIASPAGPRES, "
        "PRESC.BDCODHNET, PRESC.BDMULTA10PRES, PRESC.BDPERCMULTAFGTS, PRESC.BDPERCMULTAFGTSCS, PRESC.BDCODMOTESRESC";
};

}  // namespace

// Runs the same select for both kinds. The manager prefixes the filters with the RESC alias, turns
// the month into a date bound and picks the table from the kind given to CreateMgr.
TEST_F(CalculoRescisaoTest, MonthBoundsFiltersAndKinds) {
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;
    fin->Select_Calculo("BDCODEMP = 1", "", 202003, false);
    // With the flag false, 202003 becomes a lower bound on its first day with no upper limit, so
    // April and May are included while employee 1, terminated on 28/02, is left out.
    EXPECT_EQ(sql.Ultimo(), std::string(kColunasFinais) +
                                " from KRH_EMP_TRESCISAO RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = "
                                "RESC.BDCODPRES  and RESC.BDCODEMP = 1 and RESC.BDDATARESCISAO >= '03/01/2020'");
    EXPECT_EQ(fin->GetInstanceFactory()->FieldCount(), 46);
    // Later terminations are included; the month's first day is the bound.
    EXPECT_EQ(Cols(fin), (std::vector<int>{2, 3, 4}));
    fin->Select_Calculo("BDCODEMP = 1", "", 202003, true);
    const std::string t = sql.Ultimo();
    // The last 40 characters are exactly this condition, which shows that it closes the statement.
    // With the flag true the month gives just an upper bound, its last day, so February's
    // termination is in and April's is out.
    EXPECT_EQ(t.substr(t.size() - 40), " and RESC.BDDATARESCISAO <= '03/31/2020'");
    EXPECT_EQ(Cols(fin), (std::vector<int>{1, 3}));
    // A transfer is not a termination; the setting's columns come along.
    ASSERT_TRUE(fin->SearchCol(1, 3));
    // Employee 3 uses setting 2, whose BDTIPOMOV is 1; employee 1 uses setting 1, where it is 0.
    EXPECT_FALSE(fin->GetIsRescisao());
    ASSERT_TRUE(fin->SearchCol(1, 1));
    EXPECT_TRUE(fin->GetIsRescisao());
    EXPECT_EQ(fin->FN("BDAVPREPRES").AsInteger(), 1);
    // The month comes from the projected notice of 15/03/2020, not from the termination date of
    // 28/02/2020.
    EXPECT_EQ(fin->FN("BDREFPROJECAOAVISO").AsInteger(), 202003);

    fin->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 2", 202003, false);
    EXPECT_NE(sql.Ultimo().find(" and RESC.BDCODEMP = 1 and RESC.BDCODCOL = 2 and"), std::string::npos);
    EXPECT_EQ(Cols(fin), (std::vector<int>{2}));
    // The employee edit's multi-selection names its own columns: only the alias goes in front.
    const std::string wMulti = "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = "
                               "'EDCOL' and T.BDCODEMP = 1)";
    fin->Select_Calculo("BDCODEMP = 1", wMulti, 202003, false);
    EXPECT_NE(sql.Ultimo().find(" and RESC." + wMulti + " and RESC.BDDATARESCISAO >= '03/01/2020'"), std::string::npos);
    // No selection rows were stored for this filter, so the result is empty; running it still
    // proves that the schema accepts the subselect with its own T alias untouched.
    EXPECT_TRUE(fin->IsEmpty());

    // A preview ignores the flag and reads its twin columns.
    prev->Select_Calculo("BDCODEMP = 1", "", 202003, true);
    const std::string p = sql.Ultimo();
    // The preview select fills BDREFPROJECAOAVISO with a constant 0, which keeps the column
    // readable under the same name for both kinds.
    EXPECT_NE(p.find("RESC.BDPERFGTSRESCPREV, 0 BDREFPROJECAOAVISO, PRESC.BDCODMFG"), std::string::npos);
    EXPECT_NE(p.find("from KRH_EMP_TRESCISAO_PREVIA RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = "
                     "RESC.BDCODPRES  and RESC.BDCODEMP = 1 and RESC.BDDATARESCISAOPREV >= '03/01/2020'"),
              std::string::npos);
    // The preview of 20/05/2020 is returned although the flag is true; an upper bound of 31/03
    // would have dropped employee 4.
    EXPECT_EQ(Cols(prev), (std::vector<int>{2, 4}));
    ASSERT_TRUE(prev->SearchCol(1, 2));
    // The getter follows the kind: it gives the preview's 10/03/2020, not the 15/04/2020 of the
    // same employee's final termination.
    EXPECT_EQ(prev->GetDATARESCISAO().Val, EncodeDate(2020, 3, 10).Val);
}

// A termination counts for the month when either its own date or the end of its projected notice
// reaches the month's first day.
TEST_F(CalculoRescisaoTest, ProjectedNoticeKeepsAnEarlierTerminationInTheMonth) {
    TComponent o;
    // Created as a preview, yet the statement checked below reads KRH_EMP_TRESCISAO: this select
    // takes the final terminations regardless of the kind.
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;
    fin->Select_CalculoComProjecao("BDCODEMP = 1", "BDCODCOL = 1", 202003, false);
    const std::string s = sql.Ultimo();
    // The month is cut out of the date's text: '2020-03-15' gives characters 1 to 4, '2020', and 6
    // to 7, '03', joined and cast to 202003. Without a projected notice the termination's own
    // month is used instead.
    EXPECT_NE(s.find("PRESC.BDMULTA10PRES, case when RESC.BDPROJECAOAVISO is not null then "
                     "CAST((SUBSTRING(CAST(RESC.BDPROJECAOAVISO AS VARCHAR(10)) FROM 1 FOR "
                     "4)||SUBSTRING(CAST(RESC.BDPROJECAOAVISO AS VARCHAR(10)) FROM 6 FOR 2)) AS INTEGER) else "
                     "RESC.BDREFRESCISAO end BDREFPROJECAOAVISO, PRESC.BDPERCMULTAFGTS"),
              std::string::npos);
    EXPECT_NE(s.find("from KRH_EMP_TRESCISAO RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES  "
                     "and RESC.BDCODEMP = 1 and RESC.BDCODCOL = 1 and ((RESC.BDDATARESCISAO >= '03/01/2020') or "
                     "(RESC.BDPROJECAOAVISO is not null and RESC.BDPROJECAOAVISO >= '03/01/2020'))"),
              std::string::npos);
    // 28/02 lies before 01/03, but the projected 15/03 does not, so the second half of the
    // condition keeps employee 1.
    EXPECT_EQ(Cols(fin), (std::vector<int>{1}));
    fin->Select_CalculoComProjecao("BDCODEMP = 1", "", 202004, false);
    // From April on, employee 1's notice of 15/03 no longer reaches the bound, and employee 3's
    // 10/03 is too early as well.
    EXPECT_EQ(Cols(fin), (std::vector<int>{2, 4}));
    fin->Select_CalculoComProjecao("BDCODEMP = 1", "", 202002, true);
    // With the flag true the bound is the end of February, which employee 1's 28/02 meets; the
    // other three terminations come later.
    EXPECT_EQ(Cols(fin), (std::vector<int>{1}));
}

TEST_F(CalculoRescisaoTest, GeneralForecastLeavesOutOnlyTrueIntermittentContracts) {
    // The select joins KRH_EMP_TCOLCON, so both employees need a row there. They share BDCONTRCOL
    // 0 and BDCATEGORIACOL 4 and differ just in the eSocial category: 111 is the intermittent
    // worker, 101 the ordinary employee.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '01/10/2019')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 4, 0, '01/10/2019')",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 2, 201901, 4, 101)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 4, 201901, 4, 111)"});
    TComponent o;
    // Whatever the kind, the general forecast reads the previews.
    TRescisaoMGR* m = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    SQLGravado sql;
    m->Select_Calculo_Geral_Previa("bdcodemp = 1", "", "", "", "", 202005, false);
    // The filter went in as "bdcodemp" and comes out as RESC.BDCODEMP, so the method puts it in
    // upper case before adding the alias. BDCONTRCOL <> 1 is applied whatever the last argument.
    EXPECT_NE(sql.Ultimo().find(" from KRH_EMP_TRESCISAO_PREVIA RESC join KRH_BASE_TPREPRESC PRESC on "
                                "(PRESC.BDCODPRES = RESC.BDCODPRES)  join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = "
                                "RESC.BDCODEMP and COLCON.BDCODCOL = RESC.BDCODCOL)  left outer join "
                                "VW_COLABORADORES_REF_ATUAL X on RESC.BDCODEMP = X.BDCODEMP and RESC.BDCODCOL = "
                                "X.BDCODCOL  where COLCON.BDCONTRCOL <> 1 and RESC.BDCODEMP = 1"),
              std::string::npos);
    // Employee 2's preview of 10/03/2020 comes back for 202005, so here the month is not a lower
    // bound as it is in Select_Calculo.
    EXPECT_EQ(Cols(m), (std::vector<int>{2, 4}));
    m->Select_Calculo_Geral_Previa("BDCODEMP = 1", "", "", "", "", 202005, true);
    // The last argument set to true removes employee 4, the one with category 111.
    EXPECT_EQ(Cols(m), (std::vector<int>{2}));
    // Union, class and function filters join their tables.
    m->Select_Calculo_Geral_Previa("BDCODEMP = 1", "", "BDCODSINTRAB = 3", "BDCODCLA = 2", "BDCODTFUC = 5", 202005,
                                   false);
    const std::string s = sql.Ultimo();
    // Each filter goes into the ON clause of an inner join that is added for it, so an employee
    // without a matching union, class or function row drops out of the result.
    EXPECT_NE(s.find("join vw_KRH_EMP_TCOL_VINC COLVINC on (COLVINC.BDCODEMP = RESC.BDCODEMP and COLVINC.BDCODCOL = "
                     "RESC.BDCODCOL and COLVINC.BDCODSINTRAB = 3 ) join vw_KRH_EMP_TCOLCON_VINC COLCONVINC on "
                     "(COLCONVINC.BDCODEMP = RESC.BDCODEMP and COLCONVINC.BDCODCOL = RESC.BDCODCOL and "
                     "COLCONVINC.BDCODCLA = 2 ) join KRH_EMP_TCOL_VINCDIA COLVINCDIA on (COLVINCDIA.BDCODEMP = "
                     "RESC.BDCODEMP and COLVINCDIA.BDCODCOL = RESC.BDCODCOL and COLVINCDIA.BDCODTFUC = 5 )"),
              std::string::npos);
    // The test stores no such rows, hence the empty result; the call still checks that the joined
    // names exist in the schema.
    EXPECT_TRUE(m->IsEmpty());
}

// Compares three selects that treat the month differently: individualisation matches it exactly,
// the calculation list does not filter by it, and averages accept either the termination's month
// or that of the projected notice.
TEST_F(CalculoRescisaoTest, ListsOfTheMonthForIndividualisationCalculationAndAverages) {
    // Employee 1 is admitted on 10/05/2019 and employee 2 on 10/01/2019. The averages select joins
    // these rows, so employees 3 and 4, who have none, cannot appear in it.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '05/10/2019')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '01/10/2019')"});
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;
    fin->Select_Individualizacao("BDCODEMP = 1", "", 202003);
    EXPECT_NE(sql.Ultimo().find("and RESC.BDCODEMP = 1 and RESC.BDREFRESCISAO = 202003"), std::string::npos);
    // Employee 1's notice ends in March, but this select looks at the termination's own month,
    // 202002, so just employee 3 matches.
    EXPECT_EQ(Cols(fin), (std::vector<int>{3}));
    prev->Select_Individualizacao("BDCODEMP = 1", "BDCODCOL = 2", 202003);
    EXPECT_NE(sql.Ultimo().find("and RESC.BDCODEMP = 1 and RESC.BDCODCOL = 2 and RESC.BDREFRESCISAOPREV = 202003"),
              std::string::npos);
    EXPECT_EQ(Cols(prev), (std::vector<int>{2}));

    // An employee filter without a company filter is ignored.
    fin->Select_Calc_Ind("", "BDCODCOL = 2", 202003);
    EXPECT_EQ(sql.Ultimo().find("where"), std::string::npos);
    EXPECT_EQ(Cols(fin), (std::vector<int>{1, 2, 3, 4}));
    // Here the caller writes the RESC alias into the employee filter itself, unlike in
    // Select_Calculo, while the company filter still receives it from the method.
    fin->Select_Calc_Ind("BDCODEMP = 1", "RESC.BDCODCOL = 2", 202003);
    EXPECT_NE(sql.Ultimo().find("RESC.BDCODPRES) where RESC.BDCODEMP = 1 and RESC.BDCODCOL = 2 order by "
                                "RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, RESC.BDDATARESCISAO"),
              std::string::npos);
    // Employee 2 left in 202004 and is returned for 202003: the month takes no part in this
    // statement.
    EXPECT_EQ(Cols(fin), (std::vector<int>{2}));
    prev->Select_Calc_Ind("BDCODEMP = 1", "", 202003);
    EXPECT_EQ(Cols(prev), (std::vector<int>{2, 4}));

    // Averages: the month's terminations or projected notices, ordered by admission.
    fin->Select_Calc_Medias("BDCODEMP = 1", "", 202003);
    EXPECT_EQ(sql.Ultimo(), "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDIASINDENIZADOS, RESC.BDDIASTRABALHADOS, "
                            "RESC.BDDATANOTIF, RESC.BDPROJECAOAVISO, RESC.BDDATARESCISAO, COL.BDDATAADMCOL from "
                            "KRH_EMP_TRESCISAO RESC, KRH_EMP_TCOLCON COL where RESC.BDCODEMP = COL.BDCODEMP and "
                            "RESC.BDCODCOL = COL.BDCODCOL  and RESC.BDCODEMP = 1 and ((RESC.BDREFRESCISAO = 202003) or "
                            "(RESC.BDREFPROJECAOAVISO = 202003))  order by COL.BDDATAADMCOL, RESC.BDCODEMP, "
                            "RESC.BDCODCOL ");
    // Employee 1 enters through the projected notice, 202003, despite a termination in 202002.
    // Employee 3 has the right month but no admission row to join.
    EXPECT_EQ(Cols(fin), (std::vector<int>{1}));
    // Empty filters and month 0 remove their conditions, which leaves the two terminations that
    // have an employee row.
    fin->Select_Calc_Medias("", "", 0);
    EXPECT_EQ(fin->RecordCount(), 2);
    fin->First();
    // Read from the first row and not through Cols, which would sort the order away: employee 2
    // was admitted in January 2019, before employee 1 in May.
    EXPECT_EQ(fin->FN("BDCODCOL").AsInteger(), 2);
    prev->Select_Calc_Medias("BDCODEMP = 1", "", 202003);
    // The preview has no projected month to compare, so the either-or condition shrinks to one
    // equality.
    EXPECT_NE(sql.Ultimo().find("RESC.BDCODCOL = COL.BDCODCOL  and RESC.BDCODEMP = 1 and RESC.BDREFRESCISAOPREV = "
                                "202003 order by"),
              std::string::npos);
    EXPECT_EQ(Cols(prev), (std::vector<int>{2}));
}

TEST_F(CalculoRescisaoTest, IndividualSelectsWithTheFgtsBasesOfTheMonthBefore) {
    // Some rows are there to be passed over: the 99 of 202004 must not be taken for the month
    // before, and category 103, valid from 202006, must not be used for April.
    Script({"update KRH_EMP_TRESCISAO set BDBASEMULTAFGTS = 900 where BDCODCOL = 2",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDBFGTS13FN, BDBFGTSFEFN) "
            "values (1, 2, 202003, 2500, 0, 300)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 2, 202004, 99)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCONTRCOL, BDCATEGORIAESOCIAL) values "
            "(1, 2, 201901, 0, 101)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCONTRCOL, BDCATEGORIAESOCIAL) values "
            "(1, 2, 202006, 0, 103)"});
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;
    // Competence April, paid in May: the final termination of May or earlier, bases of March.
    fin->Select_Rescisao_Calc_Ind2(1, 2, 202004, 202005);
    EXPECT_EQ(sql.Ultimo(),
              "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, RESC.BDDIASINDENIZADOS, RESC.BDDIASTRABALHADOS, "
              "RESC.BDPROJECAOAVISO, RESC.BDDATANOTIF, RESC.BDDATARESCISAO, RESC.BDDATAAVPREVIO, RESC.BDDATAHOM, "
              "RESC.BDDATAPAGRESCISAO, RESC.BDSALDOFGTS, RESC.BDCALCFGTSMESANT, RESC.BDMAIORREMUNERACAO, "
              "RESC.BDCHAVEINDENTIFICACAO, RESC.BDDATAPAGGRFC, RESC.BDREPOSICAOVAGA, RESC.BDDATADISSIDIO, "
              "RESC.BDDESCANSOINDENIZADO, RESC.BDREFRESCISAO, PRESC.BDDESCPRES, PRESC.BDGRRFPRES, PRESC.BDMULTAPRES, "
              "PRESC.BDMULTA10PRES, PRESC.BDTIPOMOV, FGTSMANT.BDFGTS, FGTSMANT.BDFGTS13, FGTSMANT.BDTIPO, "
              "FGTSMANT.BDFGTSFEFOL, PRESC.BDPERCMULTAFGTS, PRESC.BDPERCMULTAFGTSCS, PRESC.BDCODMOTESRESC, "
              "RESC.BDBASEMULTAFGTS from KRH_EMP_TRESCISAO RESC join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = "
              "RESC.BDCODPRES) left outer join VWRH_UNION_MES_BASES FGTSMANT on (FGTSMANT.BDCODEMP = RESC.BDCODEMP "
              "and FGTSMANT.BDCODCOL = RESC.BDCODCOL and FGTSMANT.BDREFFN = 202003) where RESC.BDCODEMP = 1 and "
              "RESC.BDCODCOL = 2 and RESC.BDREFRESCISAO <= 202005");
    ASSERT_EQ(fin->RecordCount(), 1);
    // The 2500 and 300 come from the payroll row of 202003, joined through the view; a result of
    // 99 would mean that the competence's own month had been read. The 900 below is stored on the
    // termination itself.
    EXPECT_EQ(fin->FN("BDFGTS").AsFloat(), 2500);
    EXPECT_EQ(fin->FN("BDFGTSFEFOL").AsFloat(), 300);
    EXPECT_EQ(fin->FN("BDBASEMULTAFGTS").AsFloat(), 900);
    fin->Select_Rescisao_Calc_Ind2(1, 2, 202003, 0);
    // Without a payment month there is nothing to extend the limit, so employee 2's termination of
    // 202004 stays out of competence 202003.
    EXPECT_TRUE(fin->IsEmpty());
    // The preview: exactly the month, lower-case twins.
    prev->Select_Rescisao_Calc_Ind2(1, 2, 202003, 0);
    const std::string p = sql.Ultimo();
    EXPECT_NE(p.find("RESC.BDCODPRES, RESC.bddiasindenizadosprev, "), std::string::npos);
    EXPECT_NE(p.find("RESC.bdrefrescisaoprev = 202003"), std::string::npos);
    EXPECT_EQ(prev->RecordCount(), 1);
    prev->Select_Rescisao_Calc_Ind2(1, 2, 202004, 0);
    // Equality at work: the preview of 202003 is gone one month later, whereas the final select,
    // with <=, would still find an earlier termination.
    EXPECT_TRUE(prev->IsEmpty());

    // With the FGTS category valid at the competence and the FGTS-digital start.
    fin->Select_Rescisao_Calc_Ind3(1, 2, 202004, 0);
    const std::string i3 = sql.Ultimo();
    EXPECT_NE(i3.find("RESC.BDBASEMULTAFGTS, CAT.BDCONTRCOL, CAT.BDCATEGORIAESOCIAL, FAS.BDDATAFGTSDIGITAL "
                      "from KRH_EMP_TRESCISAO RESC"),
              std::string::npos);
    // Ordering by BDREFCOL descending and taking the first row up to 202004 picks the latest
    // category already in force: 201901 qualifies, 202006 does not, so the value read below is
    // 101.
    EXPECT_NE(i3.find("left outer join (select first 1 BDCODEMP, BDCODCOL, BDREFCOL from "
                                "KRHF_EMP_TCOLCON_FGTSGPS where BDCODEMP = 1 and BDCODCOL = 2 and BDREFCOL <= 202004 "
                                "order by BDCODEMP desc, BDCODCOL desc, BDREFCOL desc) CAT_MAX on"),
              std::string::npos);
    ASSERT_EQ(fin->RecordCount(), 1);
    EXPECT_EQ(fin->FN("BDCATEGORIAESOCIAL").AsInteger(), 101);

    // Employee 0 leaves out the employee condition, so the whole company is listed up to 202003:
    // employee 1 from 202002 and employee 3 from 202003.
    fin->Select_Rescisao_Calc_Ind(1, 0, 202003);
    EXPECT_EQ(sql.Ultimo(),
              "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, PRESC.BDDESCPRES, RESC.BDDIASINDENIZADOS, "
              "RESC.BDDIASTRABALHADOS, RESC.BDPROJECAOAVISO, RESC.BDDATANOTIF, RESC.BDDATARESCISAO, "
              "RESC.BDDATAAVPREVIO, RESC.BDDATAHOM, RESC.BDDATAPAGRESCISAO, RESC.BDSALDOFGTS, RESC.BDCALCFGTSMESANT, "
              "RESC.BDMAIORREMUNERACAO, RESC.BDCHAVEINDENTIFICACAO, RESC.BDDATAPAGGRFC, RESC.BDREPOSICAOVAGA, "
              "RESC.BDDATADISSIDIO, RESC.BDDESCANSOINDENIZADO, RESC.BDREFRESCISAO from KRH_EMP_TRESCISAO RESC, "
              "KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES  and RESC.BDCODEMP = 1 and "
              "RESC.BDREFRESCISAO <= 202003");
    EXPECT_EQ(Cols(fin), (std::vector<int>{1, 3}));
    prev->Select_Rescisao_Calc_Ind(1, 4, 0);
    // Month 0 lifts the month condition; employee 4's preview of May 2020 is found without naming
    // its month.
    EXPECT_EQ(prev->RecordCount(), 1);
}

TEST_F(CalculoRescisaoTest, IntermittentContractTermination) {
    // The flags are stored as text. Contract 4 has them in lower case, so the select's upper() is
    // put to the test, and contracts 3 and 4 both count as termination-only.
    Script({"insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCONVRESCTI, BDAPENASRESCISAO) "
            "values (1, 4, 1, 'FALSE', 'FALSE')",
            "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCONVRESCTI, BDAPENASRESCISAO) "
            "values (1, 4, 2, 'TRUE', 'FALSE')",
            "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCONVRESCTI, BDAPENASRESCISAO) "
            "values (1, 4, 3, 'TRUE', 'TRUE')",
            "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCONVRESCTI, BDAPENASRESCISAO) "
            "values (1, 4, 4, 'false', 'true')"});
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    SQLGravado sql;
    struct Caso {
        int Contrato;
        int Ref;
        int Linhas;
    };
    // Contract 1 has BDCONVRESCTI 'FALSE', so no row; 2 has 'TRUE' and gives one in 202005, but
    // none in 202004, before the termination. Contract 0 means none chosen and goes by
    // BDAPENASRESCISAO instead. Contract 9 does not exist.
    const Caso casos[] = {{1, 202005, 0}, {2, 202005, 1}, {2, 202004, 0}, {0, 202005, 1}, {9, 202005, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Contrato);
        fin->Select_Rescisao_Calc_Intermitente(1, 4, c.Ref, c.Contrato);
        EXPECT_EQ(fin->RecordCount(), c.Linhas);
    }
    fin->Select_Rescisao_Calc_Intermitente(1, 4, 202005, 2);
    const std::string s = sql.Textos().back();
    // rfind with position 0 can match just at the start, so this checks the beginning of the
    // statement, including the "first 1" that limits it to one row.
    EXPECT_EQ(s.rfind("select first 1 RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, ", 0), 0u);
    EXPECT_EQ(s.find("BDBASEMULTAFGTS"), std::string::npos);
    // The bases are those of 202004, the month before 202005. The coalesce makes a null flag count
    // as 'FALSE', so such a contract is left out.
    EXPECT_NE(s.find(" from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = CONT.BDCODEMP "
                     "and RESC.BDCODCOL = CONT.BDCODCOL) join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = "
                     "RESC.BDCODPRES) left outer join VWRH_UNION_MES_BASES FGTSMANT on (FGTSMANT.BDCODEMP = "
                     "RESC.BDCODEMP and FGTSMANT.BDCODCOL = RESC.BDCODCOL and FGTSMANT.BDREFFN = 202004) where "
                     "RESC.BDCODEMP = 1 and RESC.BDCODCOL = 4 and RESC.BDREFRESCISAO <= 202005 and CONT.BDCODCONTTI = "
                     "2 and upper(coalesce(CONT.BDCONVRESCTI, 'FALSE')) = 'TRUE' "),
              std::string::npos);
    // Termination-only convocations, several: still one row.
    fin->Select_Rescisao_Calc_Intermitente(1, 4, 202005, 0);
    EXPECT_NE(sql.Textos().back().find("and upper(coalesce(CONT.BDAPENASRESCISAO, 'FALSE')) = 'TRUE' "),
              std::string::npos);
    // Contracts 3 and 4 both match; "first 1" keeps the join from returning the termination twice.
    EXPECT_EQ(fin->RecordCount(), 1);
    // A preview: the preview of that very month.
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    prev->Select_Rescisao_Calc_Intermitente(1, 4, 202005, 2);
    EXPECT_EQ(prev->RecordCount(), 1);
    EXPECT_EQ(prev->GetDATARESCISAO().Val, EncodeDate(2020, 5, 20).Val);
}

// These checks read the final terminations even though the manager is a preview one, and differ in
// how they treat the month itself: up to it, strictly before it, or measured by the projected
// notice.
TEST_F(CalculoRescisaoTest, YesOrNoChecksOfAnEarlierTermination) {
    // The raise takes effect on 01/03/2020, between employee 1's termination on 28/02 and the end
    // of the notice on 15/03. Its agreement has a date of its own, 05/03, so the test can tell
    // which of the two is returned.
    Script({"insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDDTEFACCONV) values (1, 7, '03/05/2020')",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDCODACCONV, BDNAOMEXEDIA) values (1, 1, '03/01/2020', '03/01/2020', 1, 2000, 7, 1)"});
    TComponent o;
    TRescisaoMGR* m = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;
    EXPECT_TRUE(m->Search_Calc_Ferias(1, 1, 202002));
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO from KRH_EMP_TRESCISAO where "
                            "BDCODEMP = 1 and BDCODCOL = 1 and BDREFRESCISAO <= 202002");
    // With < instead of <=, a termination of 202002 is not earlier than 202002; it first counts in
    // 202003.
    EXPECT_FALSE(m->Search_Calc_Ind2(1, 1, 202002));
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO from KRH_EMP_TRESCISAO where "
                            "BDCODEMP = 1 and BDCODCOL = 1 and BDREFRESCISAO < 202002");
    EXPECT_TRUE(m->Search_Calc_Ind2(1, 1, 202003));

    // The projected notice ends in March: an earlier month than April, not than March.
    EXPECT_TRUE(m->Search_Calc_Ind2_Comp(1, 1, 202004));
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO, case when BDPROJECAOAVISO is "
                            "null then 0 else CAST((SUBSTRING(CAST(BDPROJECAOAVISO AS VARCHAR(10)) FROM 1 FOR "
                            "4)||SUBSTRING(CAST(BDPROJECAOAVISO AS VARCHAR(10)) FROM 6 FOR 2)) AS INTEGER) end "
                            "BDREFAVISO from KRH_EMP_TRESCISAO where BDCODEMP = 1 and BDCODCOL = 1 and BDREFRESCISAO < "
                            "202004");
    // The statement does fetch the row, since 202002 is before 202003; the answer then depends on
    // BDREFAVISO, which is 202003 and so not earlier than the month asked for.
    EXPECT_FALSE(m->Search_Calc_Ind2_Comp(1, 1, 202003));
    // Without a projected notice.
    EXPECT_FALSE(m->Search_Calc_Ind2_Comp(1, 2, 202006));

    // A raise inside the projected notice of a February termination, seen from March.
    EXPECT_TRUE(m->Search_Calc_ProjecaoAviso(1, 1, 202003, false));
    // The month must lie after the termination's and no later than the notice's: 202002 < 202003
    // <= 202003 holds. The raise must take effect after the termination date and up to the
    // notice's last day.
    EXPECT_EQ(sql.Ultimo(),
              "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDATARESCISAO, RESC.BDPROJECAOAVISO, "
              "Coalesce(ADC.bddtefacconv,HAUM.BDDATAEFEITOHAUM) BDDATAEFEITOHAUM from KRH_EMP_TRESCISAO RESC join "
              "KRH_EMP_THIST_AUM HAUM on (HAUM.BDCODEMP = RESC.BDCODEMP and HAUM.BDCODCOL = RESC.BDCODCOL) join "
              "KRH_EMP_TACCONV ADC on (HAUM.bdcodemp=ADC.bdcodemp AND HAUM.bdcodacconv=ADC.bdcodacconv) where "
              "RESC.BDCODEMP = 1 and RESC.BDCODCOL = 1 and RESC.BDREFRESCISAO < 202003 and RESC.BDPROJECAOAVISO is "
              "not null and 202003 <= cast((substring(cast(RESC.BDPROJECAOAVISO as varchar(10)) from 1 for 4) || "
              "substring(cast(RESC.BDPROJECAOAVISO as varchar(10)) from 6 for 2)) as integer) and   "
              "((HAUM.BDDATAEFEITOHAUM > RESC.BDDATARESCISAO) and     (HAUM.BDDATAEFEITOHAUM <= "
              "RESC.BDPROJECAOAVISO)) order by RESC.BDCODEMP, RESC.BDCODCOL, HAUM.BDDATAEFEITOHAUM desc ");
    // Coalesce prefers the agreement's date, so 05/03 is returned, although the range above is
    // tested on the raise's own 01/03.
    EXPECT_EQ(m->FN("BDDATAEFEITOHAUM").AsDateTime().Val, EncodeDate(2020, 3, 5).Val);
    // April is past the notice's month, 202003, so the raise no longer matters.
    EXPECT_FALSE(m->Search_Calc_ProjecaoAviso(1, 1, 202004, false));
    // The last argument set to true reads KRH_EMP_THIST_AUMHE in place of KRH_EMP_THIST_AUM; the
    // test stores its raise in the latter, so nothing is found.
    EXPECT_FALSE(m->Search_Calc_ProjecaoAviso(1, 1, 202003, true));
    EXPECT_NE(sql.Ultimo().find("join KRH_EMP_THIST_AUMHE HAUM on"), std::string::npos);
}
