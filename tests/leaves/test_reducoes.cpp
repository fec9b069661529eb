// Reduction and suspension agreements: factories, appending in a batch and committing, the
// update and the deletion, the selections by month, day and range, the month's set the
// calculation loads, the screen's listings, the candidates of a batch agreement, the agreements
// with their months and the stability sources since the emergency programme.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/uPublicas.h"
#include "leaves/EstabilidadeTest.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// SQL literals here are month first, so '04/01/2020' is 1 April. An empty fim becomes an unquoted
// null, which is how an open agreement is stored. The 30 days and the 60 of BDDIASACORDOINI are
// fixed whatever the dates say, and they come back in the listings expected further down. The
// month columns are not inserted, though the selections by month filter on them.
std::string Acordo(int col, const std::string& ini, const std::string& fim, const std::string& perc = "25",
                   const std::string& redsal = "TRUE") {
    // perc goes into the statement unquoted, so it has to be a number with a decimal point.
    return "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL, "
           "BDREDSAL, BDQTDDIASREDSAL, BDDIASACORDOINI) values (1, " +
           IntToStr(col) + ", '" + ini + "', " + (fim.empty() ? std::string("null") : "'" + fim + "'") + ", " + perc +
           ", '" + redsal + "', 30, 60)";
}

// Writes each row as "employee:start" in the order the dataset returns them, so a comparison
// checks the ordering as well as the rows. It rewinds first and leaves the cursor at the end; an
// empty set gives "".
std::string Inicios(TDAOFactory* m) {
    std::string s;
    for (m->First(); !m->Eof(); m->Next())
        s += (s.empty() ? "" : " ") + m->FN("BDCODCOL").AsString() + ":" + DataOuNull(m, "BDDATAINIREDSAL");
    return s;
}

}  // namespace

// Fixture whose agreements are opt-in: a test that needs the four standard rows calls Acordos()
// first, while those counting their own rows, such as the batch append, leave it out. Adding a row
// to Acordos() changes the lists expected by each test that calls it.
class ReducaoTest : public EstabilidadeTest {
protected:
    // Company 1, employee 1: agreements 01/04/2020-30/06/2020, 15/03/2024-14/04/2024 and an open
    // one from 01/06/2024; employee 2: 01/05/2021-31/05/2021.
    void Acordos() {
        // Ranges are picked to tell the selections apart: one inside a single year, one crossing
        // from March into April, one with no end and one belonging to another employee. The
        // percentages 25, 50 and 70 identify the rows where the dates are not listed.
        Script({Acordo(1, "04/01/2020", "06/30/2020"), Acordo(1, "03/15/2024", "04/14/2024", "50"),
                Acordo(1, "06/01/2024", ""), Acordo(2, "05/01/2021", "05/31/2021", "70")});
    }
};

// Two independent choices are checked: the boolean picks the Cadastro or the Consulta data module,
// and the factory picks the posting type along with the group of modules. The table and dataset
// names stay the same across the four.
TEST_F(ReducaoTest, Factories) {
    TComponent owner;
    struct Caso {
        TKRH_EMP_TREDUCAOCOLMGR* Mgr;
        std::string Modulo;
        TTypePost Post;
    } casos[] = {{TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, true), "dmRHEmpresaCadastro", tpTable},
                 {TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false), "dmRHEmpresaConsulta", tpTable},
                 {TKRH_EMP_TREDUCAOCOLMGR::CreateMgrFirst0(&owner, true), "dmRHCadastro", tpFirst0},
                 {TKRH_EMP_TREDUCAOCOLMGR::CreateMgrFirst0(&owner, false), "dmRHConsulta", tpFirst0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Modulo + " " + IntToStr(c.Post));
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), "tbKRH_EMP_TREDUCAOCOL");
        EXPECT_EQ(c.Mgr->TableName(), "KRH_EMP_TREDUCAOCOL");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        // The flag starts as false and turns true once Select_Calculo has run, as the test of the
        // month's set shows.
        EXPECT_FALSE(c.Mgr->GetExecutouSQLCalc());
    }
}

// Follows the write sequence: PrepareGravacao opens an empty set, each PostReducao appends a row,
// Post closes the last one and CommitReducao makes them permanent. The typed dates are day first
// here, unlike the SQL literals of the helpers.
TEST_F(ReducaoTest, BatchAppendCommitUpdateAndDelete) {
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, true);
    SQLGravado sql;
    m->PrepareGravacao();
    EXPECT_EQ(sql.Ultimo(), "select first 0 * from KRH_EMP_TREDUCAOCOL");
    // The flags are passed in lower case and read back below as TRUE and FALSE, so appending
    // normalises them; UpdateReducao, further down, writes them as given.
    m->PostReducao(1, 1, 3, "01/04/2020", "30/06/2020", "true", "false", Currency(25), Currency(150),
                   Currency(33), Currency(6.6), Currency(1500.5), 91);
    // The second agreement posts the first; open, without reason nor day count.
    m->PostReducao(1, 2, 0, "15/03/2024", "", "TRUE", "TRUE", Currency(50), Currency(110), Currency(22),
                   Currency(4.4), Currency(1000), 0);
    // Still being appended: nothing is committed yet.
    m->CommitReducao(1, 2);
    {
        // The count uses a query of its own from the pool, so it sees what has been committed and
        // not the rows held by m.
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from KRH_EMP_TREDUCAOCOL", 0);
        EXPECT_EQ(q->FN("N").AsInteger(), 0);
    }
    // Each PostReducao posts the row before it, so the last row has no successor to do it. Without
    // this call the set would still be appending and CommitReducao would again commit nothing.
    m->Post();
    m->CommitReducao(1, 2);
    TKRH_EMP_TREDUCAOCOLMGR* r = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    r->CommandText("select * from KRH_EMP_TREDUCAOCOL order by BDCODCOL", 0);
    ASSERT_EQ(r->RecordCount(), 2);
    // Zero and empty arguments turn into nulls: the second agreement's reason 0, end "" and day
    // count 0 are read back as null, and without an end its final month is null too. The months
    // follow from the dates, 01/04/2020 giving 202004.
    EXPECT_EQ(Linhas(r, {"BDCODCOL", "BDCODREDSAL", "BDCODMAS", "BDDATAINIREDSAL", "BDDATAFIMREDSAL", "BDREFINIREDSAL",
                         "BDREFFIMREDSAL", "BDPERCREDSAL", "BDREDSAL", "BDREDJOR", "BDDIAREDSAL", "BDSALBASEREDUZIDO",
                         "BDQTDDIASREDSAL"},
                     {"BDDATAINIREDSAL", "BDDATAFIMREDSAL"}),
              (std::vector<std::string>{"1 0 3 01/04/2020 30/06/2020 202004 202006 25 TRUE FALSE 6,6 1500,5 91",
                                        "2 0 null 15/03/2024 null 202403 null 50 TRUE TRUE 4,4 1000 null"}));
    // Goes back to employee 1, whose flags differ, so a getter reading the wrong column would be
    // noticed.
    r->First();
    EXPECT_TRUE(r->GetREDSAL_Bool());
    EXPECT_FALSE(r->GetREDJOR_Bool());

    // Update: money with a point, flags as given, the end and reason only when given.
    sql.Limpa();
    // Reason 0, end "" and day count 0 are left out of the SET list, so such an update keeps the
    // stored values and cannot clear them.
    m->UpdateReducao(1, 2, 0, "15/03/2024", "", "FALSE", "true", Currency(12.5), Currency(100), Currency(20),
                     Currency(4), Currency(1234.56), 0);
    // The start date is part of the key together with company and employee: the same value stands
    // in SET and in WHERE, so this call finds an agreement by its start but cannot move it to
    // another day.
    EXPECT_EQ(sql.Ultimo(),
              "update krh_emp_treducaocol set BDPERCREDSAL = 12.5, BDREDSAL = 'FALSE', BDREDJOR = 'true', "
              "BDMESREDSAL = 100, BDSEMREDSAL = 20, BDDIAREDSAL = 4, BDSALBASEREDUZIDO = 1234.56, "
              "BDDATAINIREDSAL = '03/15/2024' where BDCODEMP = 1 and BDCODCOL = 2 and BDDATAINIREDSAL = '03/15/2024'");
    // With the optional values given, the reason, end and day count are written and the final
    // month becomes 202404. The flag x'y comes back unchanged, which shows that a quote inside a
    // value does not break the statement.
    m->UpdateReducao(1, 2, 4, "15/03/2024", "14/04/2024", "FALSE", "x'y", Currency(12.5), Currency(100),
                     Currency(20), Currency(4), Currency(1234.56), 31);
    r->CommandText("select * from KRH_EMP_TREDUCAOCOL where BDCODCOL = 2", 0);
    EXPECT_EQ(Linhas(r, {"BDCODMAS", "BDDATAFIMREDSAL", "BDREFFIMREDSAL", "BDREDJOR", "BDQTDDIASREDSAL"},
                     {"BDDATAFIMREDSAL"}),
              std::vector<std::string>{"4 14/04/2024 202404 x'y 31"});
    // A year-first date is refused with an exception instead of being read as some other day.
    EXPECT_THROW(m->UpdateReducao(1, 2, 0, "2024-03-15", "", "", "", Currency(0), Currency(0), Currency(0),
                                  Currency(0), Currency(0), 0),
                 EConvertError);

    sql.Limpa();
    // The deletion has no start date in its condition, so it takes every agreement of the employee
    // at once. Employee 1's row is the one that remains.
    m->DeleteReducao(1, 2);
    EXPECT_EQ(sql.Ultimo(), "delete from KRH_EMP_TREDUCAOCOL where BDCODEMP = 1 and BDCODCOL = 2");
    r->CommandText("select * from KRH_EMP_TREDUCAOCOL", 0);
    EXPECT_EQ(r->RecordCount(), 1);
}

// 31/02 has the right shape but is no calendar day. The refusal must leave the set browsing with
// nothing pending, otherwise a later Post could store a half-filled row.
TEST_F(ReducaoTest, ABadDateAppendsNothing) {
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, true);
    m->PrepareGravacao();
    EXPECT_THROW(m->PostReducao(1, 1, 0, "31/02/2024", "", "TRUE", "FALSE", Currency(25), Currency(0), Currency(0),
                                Currency(0), Currency(0), 0),
                 EConvertError);
    EXPECT_EQ(m->State(), dsBrowse);
    EXPECT_EQ(m->PendingCount(), 0);
}

TEST_F(ReducaoTest, SelectionsByMonthDayAndRange) {
    Acordos();
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    // Each case opens one selection on the same manager and compares the starts it returns.
    // Select_Reducao_Data leaves out the first day and includes the last: 15/03/2024 finds
    // nothing, 14/04/2024 finds the agreement. The range selection asks for overlap and not
    // containment, so the agreement begun on 01/04/2020 counts for a range starting on 01/06/2020.
    struct Caso {
        std::string Nome;
        std::function<void()> Abre;
        std::string Esperado;
    } casos[] = {
        {"month 04/2024", [&] { m->Select_Reducao(1, 1, 202404); }, "1:15/03/2024"},
        {"month 07/2024: an open agreement never", [&] { m->Select_Reducao(1, 1, 202407); }, ""},
        {"start day", [&] { m->Select_Reducao(1, "", "03/15/2024"); }, "1:15/03/2024"},
        {"start day of an employee", [&] { m->Select_Reducao(1, "BDCODCOL = 2", "05/01/2021"); }, "2:01/05/2021"},
        {"running on a day", [&] { m->Select_Reducao_Data(1, 1, "04/14/2024"); }, "1:15/03/2024"},
        {"not on its first day", [&] { m->Select_Reducao_Data(1, 1, "03/15/2024"); }, ""},
        {"range", [&] { m->Select_Reducao_EntreDatas(1, 1, "06/01/2020", "03/31/2024"); },
         "1:01/04/2020 1:15/03/2024"},
        {"in force in the month, open to the end of time",
         [&] { m->Select_Calculo_Sal("BDCODEMP = 1", "BDCODCOL = 1", 202407); }, "1:01/06/2024"},
        {"in force in the month, every employee", [&] { m->Select_Calculo_Sal("BDCODEMP = 1", "", 202105); },
         "2:01/05/2021"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        EXPECT_EQ(Inicios(m), c.Esperado);
    }
    // This is the statement of the last case. An absent end month counts as 999999, which keeps
    // open agreements in force, and the empty employee filter adds no condition.
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_EMP_TREDUCAOCOL where BDREFINIREDSAL <= 202105 and "
                                   "coalesce(BDREFFIMREDSAL, 999999) >= 202105 and BDCODEMP = 1");
    // The day is converted as a date before use, so text following a valid date raises an error.
    EXPECT_THROW(m->Select_Reducao_Data(1, 1, "14/04/2024' or '1' = '1"), EConvertError);
}

// The decoy rows check which record the month takes. For March 2024 the salary is 2500, from
// 10/03, and not the older 2000 nor the 9999 that starts on 01/04; the hours are the 220 and 8 of
// 202001, since the row of 202404 is later than the month.
TEST_F(ReducaoTest, TheMonthsSetWithSalaryAndHours) {
    Acordos();
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2015')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '01/10/2015')",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '01/01/2024', 2000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '03/10/2024', 2500)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '04/01/2024', 9999)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASDIARIASCOL) "
            "values (1, 1, 202001, 220, 8)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASDIARIASCOL) "
            "values (1, 1, 202404, 180, 6)"});
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    const TDateTime_QEV ini(nullptr, EncodeDate(2024, 3, 1).Val), fim(nullptr, EncodeDate(2024, 3, 31).Val);
    // The employee filter is in lower case on purpose: the statement must come out with
    // RED.BDCODCOL, because the column name has to be qualified once several tables are joined.
    m->Select_Calculo("BDCODEMP = 1", "bdcodcol = 1", &ini, &fim);
    EXPECT_TRUE(m->GetExecutouSQLCalc());
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDDATAINIREDSAL", "BDPERCREDSAL", "BDSALBASECOL", "BDHORASMENSAISCOL",
                         "BDHORASDIARIASCOL", "BDDATAADMCOL", "BDREFADMCOL"},
                     {"BDDATAINIREDSAL", "BDDATAADMCOL"}),
              std::vector<std::string>{"1 15/03/2024 50 2500 220 8 10/01/2015 201501"});
    EXPECT_NE(m->GetCommandText().find(" and RED.BDCODEMP = 1 and RED.BDCODCOL = 1 order by"), std::string::npos);

    // The open agreement of June is not loaded; the multi-selection is prefixed with the alias.
    const TDateTime_QEV ini6(nullptr, EncodeDate(2024, 6, 1).Val), fim6(nullptr, EncodeDate(2024, 6, 30).Val);
    m->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 1)");
    // The subquery's own column already carries the alias F. The whole condition must receive a
    // single RED. at its front and stay otherwise untouched, or the inner column would point to
    // the wrong table.
    const std::string wMulti = "BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCOL')";
    m->Select_Calculo("BDCODEMP = 1", wMulti, &ini6, &fim6);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_NE(m->GetCommandText().find(" and RED." + wMulti), std::string::npos);
    // The same filter finds the March agreement, so the empty result for June comes from the dates
    // and not from the filter.
    m->Select_Calculo("BDCODEMP = 1", wMulti, &ini, &fim);
    EXPECT_EQ(Inicios(m), "1:15/03/2024");
    // Both filters may be empty. One row is still right, as employee 2's agreement belongs to
    // 2021.
    m->Select_Calculo("", "", &ini, &fim);
    EXPECT_EQ(m->RecordCount(), 1);
}

TEST_F(ReducaoTest, ScreenListingsAndTheDeletionProcess) {
    Acordos();
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201501, 'Empresa')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2015')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 201501, 'Ana')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (3, 'Redução')",
            "update KRH_EMP_TREDUCAOCOL set BDCODMAS = 3 where BDCODCOL = 1",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '01/01/2024', 2000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '03/20/2024', 1000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '03/20/2024', 1100)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL) values (1, 1, 202001, 220)"});
    // The reference month is a global, so its value is kept here and put back at the end of the
    // test; otherwise later tests would run with 202406.
    const int wRef = WP_REFERENCIA;
    WP_REFERENCIA = 202406;
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    m->Select_Consulta(1, 1);
    // The salary in force on the last day: the greatest of the latest effect date.
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDNOMCOL", "BDDATAINIREDSAL", "BDDESCMAS", "BDSALBASECOL", "BDHORASMENSAISCOL"},
                     {"BDDATAINIREDSAL"}),
              (std::vector<std::string>{"1 Ana 01/04/2020 Redução null 220", "1 Ana 15/03/2024 Redução 1100 220",
                                        "1 Ana 01/06/2024 Redução null 220"}));
    // Zero stands for no filter, on the company as well as on the employee. The four rows include
    // employee 2, who has no registration rows in this test, so missing registration data must not
    // drop an agreement.
    m->Select_Consulta(0, 0);
    EXPECT_EQ(m->RecordCount(), 4);
    m->Select_Consulta(1, 0);
    EXPECT_EQ(m->RecordCount(), 4);

    SQLGravado sql;
    // Here the caller supplies the alias R. in both filters and they enter the statement as they
    // are, unlike Select_Calculo, which adds its own alias.
    m->Select_ProcessoExcluirReducao("R.BDCODEMP = 1", "R.BDCODCOL = 2");
    EXPECT_EQ(sql.Textos().back(), "select R.* from KRH_EMP_TREDUCAOCOL R join VW_EMPRESAS_REF_ATUAL E on "
                                   "(E.BDCODEMP = R.BDCODEMP) where R.BDCODEMP = 1 and R.BDCODCOL = 2");
    EXPECT_EQ(Inicios(m), "2:01/05/2021");
    WP_REFERENCIA = wRef;
}

TEST_F(ReducaoTest, AgreementsWithTheirMonthsAndHourlyPaidWithoutSalaryReduction) {
    Acordos();
    Script({"insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 2, 202001, 2)"});
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    // Month 0 means no month filter. An open agreement shows 0 as its final month, and employee 2,
    // of type 2, gets BDREDSAL FALSE although TRUE is stored in the agreement.
    m->Select_RegistroAuxiliar("BDCODEMP = 1", "", 0);
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDREFINI", "BDREFFIM", "BDREDSAL", "BDDIASACORDOINI"}),
              (std::vector<std::string>{"1 202004 202006 TRUE 60", "1 202403 202404 TRUE 60", "1 202406 0 TRUE 60",
                                        "2 202105 202105 FALSE 60"}));
    // An open agreement is in every month from its start.
    m->Select_RegistroAuxiliar("bdcodemp = 1", "bdcodcol = 1", 202512);
    EXPECT_EQ(Inicios(m), "1:01/06/2024");
    // The final month is included: 202403 to 202404 still matches 202404, while the open agreement
    // starts only in 202406.
    m->Select_RegistroAuxiliar("BDCODEMP = 1", "", 202404);
    EXPECT_EQ(Inicios(m), "1:15/03/2024");
}

TEST_F(ReducaoTest, CandidatesOfABatchAgreement) {
    // Builds the rows a candidate needs across five tables: contract, salary, link, calculation
    // data and union. The salary starts on the admission date and the rest in 201001, before the
    // agreement's month.
    auto Colab = [](int col, const std::string& adm, int tipo, const std::string& sal) {
        const std::string c = IntToStr(col);
        return std::vector<std::string>{
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " + c + ", 0, '" + adm + "')",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, " + c + ", '" +
                adm + "', " + sal + ")",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, " + c + ", 201001, 1)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASMENSAISCOL) values (1, " + c +
                ", 201001, " + IntToStr(tipo) + ", 220)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " + c + ", 201001, 5)"};
    };
    std::vector<std::string> s = {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
                                  "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201001, 'Empresa')",
                                  "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP) values (1, 201001)"};
    // Employees 1 and 2 were admitted on 10/01/2015 and differ in type and salary. Employee 3
    // shares type and salary with 1 but was admitted on 10/04/2020, after the agreement's start,
    // so the admission date alone separates them.
    for (auto v : {Colab(1, "01/10/2015", 0, "1500.5"), Colab(2, "01/10/2015", 2, "3000"),
                   Colab(3, "04/10/2020", 0, "1500.5")})
        s.insert(s.end(), v.begin(), v.end());
    Script(s);
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    // TipoCol is not the stored code: 0 takes both types, 1 finds the employee stored as 0 and 2
    // the one stored as 2. AdmMes true lists those admitted in the month of the start, here
    // employee 3, and false leaves that employee out. SalBase "0" means no salary filter, and
    // "1500,50" with a decimal comma matches the stored 1500.5. Union 6 finds nobody because the
    // rows have 5.
    struct Caso {
        bool AdmMes;
        int TipoCol;
        std::string SalBase, Sind;
        std::string Cols;
    } casos[] = {
        {false, 0, "0", "", "1 2"},          {true, 0, "0", "", "3"},
        {false, 1, "0", "", "1"},            {false, 2, "0", "", "2"},
        {false, 0, "1500,50", "", "1"},      {false, 0, "0", "BDCODSINTRAB = 6", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.SalBase + " " + IntToStr(c.TipoCol));
        m->Select_ReducaoSalarial("BDCODEMP = 1", "", c.Sind, "", "", "", c.AdmMes, "01/04/2020", c.TipoCol, c.SalBase,
                                  "0");
        std::string cols;
        for (m->First(); !m->Eof(); m->Next()) cols += (cols.empty() ? "" : " ") + m->FN("BDCODCOL").AsString();
        EXPECT_EQ(cols, c.Cols);
    }
    EXPECT_NE(m->GetCommandText().find(" and COLVINC.BDCODSINTRAB = 6"), std::string::npos);
    // A typed value that is no number never reaches the statement.
    EXPECT_THROW(m->Select_ReducaoSalarial("BDCODEMP = 1", "", "", "", "", "", false, "01/04/2020", 0, "0 or 1 = 1", "0"),
                 EConvertError);
}

TEST_F(ReducaoTest, StabilitySourcesSinceTheEmergencyProgramme) {
    Acordos();
    // Three kinds of leave are set up: 20 is flagged as a suspension, 21 is of group 4 and used
    // for maternity, and 22 is neither. The last two arguments of Situacao append extra columns
    // and their values, so they must list the same number of items.
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT, BDSUSPMP) values (20, 2, 'TRUE')",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT, BDSUSPMP) values (21, 4, 'FALSE')",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT, BDSUSPMP) values (22, 1, 'FALSE')",
            // a suspension from May/2020, one from May/2021 still open
            Situacao(1, 1, "05/01/2020", 20, "05/01/2020", "05/30/2020", ", BDDIASSIT", ", 30"),
            Situacao(1, 1, "05/10/2021", 20, "05/10/2021", "", ", BDDIASSIT", ", 0"),
            // maternity with a stability end after the programme; another ending before it
            Situacao(1, 1, "01/01/2021", 21, "01/01/2021", "04/30/2021", ", BDDATAPARTOSIT, BDDATAESTAB",
                     ", '01/05/2021', '09/30/2021'"),
            Situacao(1, 1, "06/01/2019", 21, "06/01/2019", "09/30/2019", ", BDDATAESTAB", ", '03/31/2020'"),
            // an ordinary leave never counts
            Situacao(1, 1, "06/01/2020", 22, "06/01/2020", "06/30/2020")});
    TComponent owner;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&owner, false);
    const std::vector<std::string> cols = {"EMPRESA", "COLABORADOR", "DATAINICIO", "DATAFIM", "SUSPENSAO",
                                           "PERCREDUCAO", "DIASREDSUSP", "BDDIASACORDOINI"};
    // Without a forecast date or the flag, agreements and leaves come merged in order of start.
    // Suspensions count as 100 percent. The maternity source runs from the birth on 05/01/2021 to
    // the stability end on 30/09/2021, not over the leave's own dates; the one whose stability
    // ended on 31/03/2020 is absent.
    m->Select_Reducao_Estabilidade(1, 1, "", false);
    EXPECT_EQ(Linhas(m, cols, {"DATAINICIO", "DATAFIM"}),
              (std::vector<std::string>{"1 1 01/04/2020 30/06/2020 FALSE 25 30 60",
                                        "1 1 01/05/2020 30/05/2020 TRUE 100 30 null",
                                        "1 1 05/01/2021 30/09/2021 FALSE 0 null null",
                                        "1 1 10/05/2021 null TRUE 100 0 null",
                                        "1 1 15/03/2024 14/04/2024 FALSE 50 30 60",
                                        "1 1 01/06/2024 null FALSE 25 30 60"}));
    // With the flag set, the two sources that ended in 2020 drop out, while open ones stay.
    m->Select_Reducao_Estabilidade(1, 1, "", true);
    // The maternity leave counts by its stability end.
    EXPECT_EQ(Linhas(m, {"DATAINICIO"}, {"DATAINICIO"}),
              (std::vector<std::string>{"05/01/2021", "10/05/2021", "15/03/2024", "01/06/2024"}));
    // A forecast termination cuts what runs past it and closes what is open; later sources stay.
    m->Select_Reducao_Estabilidade(1, 1, "04/01/2024", true);
    // The forecast 04/01/2024 is 1 April, month first. The end of 14/04/2024 is cut to it and the
    // open ends take it, while 30/09/2021 is earlier and stays. The June source keeps its row with
    // an end before its start, so a reader of this set cannot assume that the dates are in order.
    EXPECT_EQ(Linhas(m, {"DATAINICIO", "DATAFIM"}, {"DATAINICIO", "DATAFIM"}),
              (std::vector<std::string>{"05/01/2021 30/09/2021", "10/05/2021 01/04/2024", "15/03/2024 01/04/2024",
                                        "01/06/2024 01/04/2024"}));
    m->Select_Reducao_Estabilidade_Ano(1, 1, 2021);
    EXPECT_EQ(Linhas(m, {"DATAINICIO", "SUSPENSAO"}, {"DATAINICIO"}),
              (std::vector<std::string>{"05/01/2021 FALSE", "10/05/2021 TRUE"}));
    // Employee 2's single agreement, of May 2021, is the one row; the sources of employee 1 in the
    // same year must not leak in.
    m->Select_Reducao_Estabilidade_Ano(1, 2, 2021);
    EXPECT_EQ(m->RecordCount(), 1);
}
