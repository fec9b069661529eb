// Salary raises: the employees a raise run picks (dismissed in the month, with a projected notice,
// admitted in the month), the raises an undo run lists, the bulk writing of the raise history and
// what the database derives from it, the searches of the salary in force, the consultation grid
// with the partner export's deleted raises, and the special hourly wages.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uColSHEDBMGR.h"
#include "people/uHistAumentoDBMGR.h"
#include "people/uHistAumentoHEDBMGR.h"
#include "people/uMotAumSalDBMGR.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Runs a counting query on a manager of its own and reads the first row. The count column must
// carry the alias N, since the result is looked up by that name. The bulk tests rely on the
// separate manager: it counts what the database shows outside the run that is posting.
int Conta(const std::string& prSQL) {
    TSQLMGRDoPool sql;
    sql->CommandText(prSQL, 0);
    return sql->FieldByName("N").AsInteger();
}

// The employee codes of the open result, sorted.
std::vector<int> Colaboradores(TDAOFactory* prMgr) {
    std::vector<int> r;
    // The walk leaves the cursor past the last row, so a test that reads fields afterwards has to
    // select again. Repeated codes are kept, so a join that doubled an employee makes the
    // comparison fail instead of passing unnoticed.
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.push_back(prMgr->FieldByName("BDCODCOL").AsInteger());
    std::sort(r.begin(), r.end());
    return r;
}

// Returns the insert as text and runs nothing; Script executes it. The name goes between the
// quotes as it stands, so it must hold no apostrophe, and the admission date is written
// yyyy-mm-dd.
std::string Colaborador(int prEmp, int prCol, const std::string& prNome, const std::string& prAdmissao) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", '" + prNome + "', '" + prAdmissao + "', 0)";
}

// Builds one row of the values by date. prValor is a bare SQL number with a decimal point, such as
// 1500.55. The effect date stays null here, which the search of the salary for averages covers by
// falling back to BDDATACOL.
std::string Salario(int prEmp, int prCol, const std::string& prData, const std::string& prValor) {
    return "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", '" + prData + "', " + prValor + ")";
}

}  // namespace

// Fixture for the raise tests. Its rows are written once and shared, so the tests that add their
// own data use other employee codes: 30 to 33 for the bulk runs, 40 to 42 for the searches, 50 for
// the consultation. Keep to a free range when adding a test.
class HistoricoAumentoTest : public DbTest {
protected:
    // This function hides the one of the base class, so the base setup has to be called by hand,
    // and first, before Script sends any statement.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The dismissal rows give dates and leave out the year-month columns BDREFRESCISAO and
        // BDREFPROJECAOAVISO that the raise run filters on, so the database has to fill them. For
        // employee 22 they must come out as 202404 and 202405. Employees 23 and 24 get no union
        // row, which keeps them out of any run filtered by union.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Empresa Três')",
            // User 5 works with companies 1 and 2 only.
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (5, 1)",
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (5, 2)",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Dissídio')",
            // A raise of May 2024: 20 active; 21 dismissed in May; 22 dismissed in April with the
            // notice projected into May; 23 admitted in May; 24 dismissed in March.
            Colaborador(1, 20, "Ativo", "2020-01-06"), Colaborador(1, 21, "Demitido no mês", "2020-01-06"),
            Colaborador(1, 22, "Aviso projetado", "2020-01-06"), Colaborador(1, 23, "Admitido no mês", "2024-05-15"),
            Colaborador(1, 24, "Demitido antes", "2020-01-06"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 21, '2024-05-10')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDPROJECAOAVISO) "
            "values (1, 22, '2024-04-20', '2024-05-25')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDPROJECAOAVISO) "
            "values (1, 24, '2024-03-10', '2024-04-09')",
            Salario(1, 20, "2023-01-02", "2000"), Salario(1, 21, "2023-01-02", "1500"),
            Salario(1, 22, "2023-01-02", "1500.55"), Salario(1, 23, "2024-05-15", "1800"),
            Salario(1, 24, "2023-01-02", "1000"),
            // Union 3 for 20 and 21.
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 20, 202001, 3)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 21, 202001, 3)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 22, 202001, 4)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 20, 202001, 0)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 21, 202001, 1)",
        });
    }
};

// Each case changes some flags, then compares the whole statement and the employees it returns.
// The text pins the wording of the conditions, the rows prove that the database reads them as
// meant.
TEST_F(HistoricoAumentoTest, RaiseRunPicksEmployeesByTheFlags) {
    TComponent o;
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    // The part of the statement shared by the cases. The call passes 01/05/2024 as dd/mm/yyyy; the
    // statement carries it as '05/01/2024', with the month's last day '05/31/2024' and the month
    // as 202405. The company filter arrives as BDCODEMP = 1 and is given the alias COLCON, while
    // empty filters go as empty strings.
    const std::string inicio =
        "select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDSALBASECOL, CALCDIA.BDCALCFCNAFNEMP, "
        "CALCDIA.BDCODSINTRAB, CALCDIA.BDCODCLA, CALCDIA.BDCODTFUC, CALCDIA.BDDATAADMCOL, COLCAD.BDNOMCOL, "
        "COLCALC.BDTIPOCOL from SP_PROCESSO_AUMENTO_SAL('COLCON.BDCODEMP = 1', '', 202405, '05/31/2024', "
        "'05/01/2024', '', '', '') CALCDIA left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = "
        "CALCDIA.BDCODEMP and COLCAD.BDCODCOL = CALCDIA.BDCODCOL) left outer join VW_KRHF_EMP_TCOL_CALC COLCALC on "
        "(COLCALC.BDCODEMP = CALCDIA.BDCODEMP and COLCALC.BDCODCOL = CALCDIA.BDCODCOL) left outer join "
        "KRH_EMP_TRESCISAO RESC on (CALCDIA.BDCODEMP = RESC.BDCODEMP and CALCDIA.BDCODCOL = RESC.BDCODCOL) ";
    // Condition used when those dismissed in the month take part. An employee without a dismissal
    // passes because the outer join leaves BDDATARESCISAO null. Employee 21 passes with 202405 >=
    // 202405, and 22 fails with 202404 but passes on the notice, 202405. Employee 24 has 202403
    // and 202404 and stays out. The blanks count, as the text is compared whole.
    const std::string demitidosNoMes =
        "where ((RESC.BDREFRESCISAO >= 202405 or RESC.BDDATARESCISAO is null) or (RESC.BDREFPROJECAOAVISO >= 202405 )) ";
    struct Caso {
        const char* Nome;
        // Arredonda compares whole units: trunc(1500.55) is 1500, so a limit of 1500.00 still
        // takes employee 22. AdmMes moves the admission limit from before the first day of the
        // month to its last day. DemMes turns > into >= for the dismissal month and adds the
        // notice's month. ADC adds the notice's own date, so with DemMes off 22 comes in and 21,
        // who has no notice date, does not.
        bool Arredonda, AdmMes, DemMes, ADC;
        // Zero adds no condition. Other values lie one above the stored type: the case with 2
        // expects BDTIPOCOL = 1, which employee 21 has and employee 20, stored with 0, has not.
        int TipoCol;
        std::string SalBase;
        // Chooses how the salary is compared with SalBase: 1 is equal, 2 is up to, 3 is from. With
        // 0 and a salary of "0" the statement has no salary condition.
        int Teto;
        // Text that must follow the common beginning exactly, blanks included. A change in the
        // spacing of the generated statement fails here even when the rows stay the same.
        std::string Onde;
        std::vector<int> Colaboradores;
    } casos[] = {
        {"neither dismissed nor admitted in the month", false, false, false, false, 0, "0", 0,
         "where ((RESC.BDREFRESCISAO > 202405 or RESC.BDDATARESCISAO is null)  ) and CALCDIA.BDDATAADMCOL < "
         "'05/01/2024' ",
         {20}},
        {"dismissed and admitted in the month", false, true, true, false, 0, "0", 0,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL <= '05/31/2024' ", {20, 21, 22, 23}},
        {"notice projected up to the effect date", false, false, false, true, 0, "0", 0,
         "where ((RESC.BDREFRESCISAO > 202405 or RESC.BDDATARESCISAO is null)   or (RESC.BDPROJECAOAVISO >= "
         "'05/01/2024' ))  and CALCDIA.BDDATAADMCOL < '05/01/2024' ",
         {20, 22}},
        {"truncated salary up to", true, true, true, false, 0, "1500.00", 2,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL <= '05/31/2024'  and trunc(CALCDIA.BDSALBASECOL) <= "
                          "trunc(1500.00) ",
         {21, 22}},
        {"exact salary", false, false, true, false, 0, "1500.55", 1,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL < '05/01/2024'  and CALCDIA.BDSALBASECOL =1500.55 ", {22}},
        {"salary from", false, false, true, false, 0, " 1500.56", 3,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL < '05/01/2024'  and CALCDIA.BDSALBASECOL >=1500.56 ", {20}},
        {"worker type", false, false, true, false, 2, "0", 0,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL < '05/01/2024'  and COLCALC.BDTIPOCOL = 1", {21}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // One manager serves all the cases, so each call must replace the statement and result of
        // the one before. The case with " 1500.56" also shows the salary being trimmed, since the
        // expected text reads >=1500.56 with no blank.
        m->SelectProcessoAumento("BDCODEMP = 1", "", "", "", "", "", c.Arredonda, c.AdmMes, c.DemMes, "01/05/2024",
                                 "01/05/2024", c.TipoCol, c.SalBase, c.ADC, c.Teto);
        EXPECT_EQ(m->GetCommandText(), inicio + c.Onde);
        EXPECT_EQ(Colaboradores(m), c.Colaboradores);
    }
    // Filters reach the procedure: union, and the employees picked in the employee edit.
    m->SelectProcessoAumento("BDCODEMP = 1", "", "BDCODSINTRAB = 3", "", "", "", false, true, true, "01/05/2024",
                             "01/05/2024", 0, "0", false, 0);
    // The flags alone would give 20, 21, 22 and 23. Union 3 leaves 20 and 21, because 22 belongs
    // to union 4 and 23 has no union row.
    EXPECT_EQ(Colaboradores(m), (std::vector<int>{20, 21}));
    // The edit's rows are seen by its own connection only.
    m->CommandText("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 22)", 1);
    // The table name is passed with blanks round it and must reach the procedure without them. The
    // same flags picked four employees before; the one row written for the edit cuts them to
    // employee 22. That row has to be written through m, the manager that then runs the select.
    m->SelectProcessoAumento("BDCODEMP = 1", " TEMP_FILTRO_COLCON_REL ", "", "", "", "", false, true, true,
                             "01/05/2024", "01/05/2024", 0, "0", false, 0);
    EXPECT_NE(m->GetCommandText().find("SP_PROCESSO_AUMENTO_SAL('COLCON.BDCODEMP = 1', 'TEMP_FILTRO_COLCON_REL', "),
              std::string::npos);
    EXPECT_EQ(Colaboradores(m), (std::vector<int>{22}));

    // A salary that is no number, or dates that are none, never reach the statement.
    for (const char* s : {"1500; delete from KRH_EMP_TCOLCON", "1500,00", "abc"})
        EXPECT_THROW(m->SelectProcessoAumento("", "", "", "", "", "", false, false, false, "01/05/2024", "01/05/2024",
                                              0, s, false, 1),
                     Exception)
            << s;
    // Salary and comparison are both neutral here, so the exception can come only from the date.
    EXPECT_THROW(m->SelectProcessoAumento("", "", "", "", "", "", false, false, false, "2024-05-01') --",
                                          "01/05/2024", 0, "0", false, 0),
                 Exception);
}

TEST_F(HistoricoAumentoTest, UndoRunListsOnlyTheRaisesTheFiltersChoose) {
    // Three raises of one date, one for each employee. Only the one of employee 22 carries an
    // agreement, 8, which the last case filters on.
    Script({"insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM, BDNAOMEXEDIA) values (1, 20, '2024-05-01', '2024-05-01', 0, 2100, 2000, 1)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM, BDNAOMEXEDIA) values (1, 21, '2024-05-01', '2024-05-01', 0, 1600, 1500, 1)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM, BDNAOMEXEDIA, BDCODACCONV) values (1, 22, '2024-05-01', '2024-05-01', 0, "
            "1600, 1500.55, 1, 8)"});
    TComponent o;
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    struct Caso {
        const char* Nome;
        std::string Sind;
        // When false, employee 22 goes out along with 21: a dismissal month of 202404 is not after
        // 202405, and the projected notice does not bring 22 back.
        bool DemMes;
        // Zero means no agreement filter, so raises with and without an agreement are listed. Any
        // other code keeps the raises of that agreement alone.
        int CodACD;
        std::vector<int> Colaboradores;
    } casos[] = {
        {"all of the date", "", true, 0, {20, 21, 22}},
        {"by union", "BDCODSINTRAB = 3", true, 0, {20, 21}},
        {"without the dismissed of the month", "", false, 0, {20}},
        {"of one agreement", "", true, 8, {22}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->SelectProcessoExcluirAumento("BDCODEMP = 1", "", c.Sind, "", "", "", false, c.DemMes, "01/05/2024", c.CodACD);
        EXPECT_EQ(Colaboradores(m), c.Colaboradores);
    }
    // The text checked is the one left by the last case of the loop. The columns include the raise
    // date and the effect date, not just the employee, since the rows listed are raises.
    EXPECT_NE(m->GetCommandText().find("select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDDATAHAUM, "
                                       "CALCDIA.BDCODACCONV, CALCDIA.BDDATAEFEITOHAUM from KRH_EMP_THIST_AUM CALCDIA "),
              std::string::npos);
    // The raise date comes first, turned from 01/05/2024 into month-first order, and the company
    // filter is given the alias CALCDIA.
    EXPECT_NE(m->GetCommandText().find("where CALCDIA.BDDATAHAUM = '05/01/2024' and CALCDIA.BDCODEMP = 1 "),
              std::string::npos);
    // Employees 20 to 22 belong to the whole suite, so the raises written here are taken out
    // again. Left behind, they would show in any other test that reads the history of these
    // employees.
    Script({"delete from KRH_EMP_THIST_AUM where BDDATAHAUM = '2024-05-01'"});
}

// Follows one run through its order of calls: PrepareGravacao, any number of posts, then commit or
// rollback. The same manager then repeats the run, abandons one and deletes, so state left over
// from one step would show in the next.
TEST_F(HistoricoAumentoTest, BulkHistoryIsNumberedAndFeedsTheValuesByDate) {
    TComponent o;
    // The second argument, true, is what gives the manager its deletion list, which the rerun
    // below depends on.
    THistAumentoMGR* h = THistAumentoMGR::CreateMgr(&o, true, false);
    ASSERT_NE(h->ListaExclusao(), nullptr);
    h->PrepareGravacao();
    // Filtering on a null company code opens the table with its columns and none of the history,
    // so a run does not load existing raises before it posts.
    EXPECT_EQ(h->GetCommandText(), "select * from KRH_EMP_THIST_AUM where BDCODEMP is null");
    // Two changes of one raise date and effect date, and one that must not touch the values by
    // date (no reason, no agreement).
    h->PostHistoricoAumento(1, 30, 1, "01/06/2024", "01/06/2024", Currency(2000), Currency(2200), 0, false, false);
    // After the two salaries come the agreement, the collective agreement flag and the flag stored
    // in BDNAOMEXEDIA. The number of the raise is not passed: this post has to become number 2
    // because it follows another for the same employee and date.
    h->PostHistoricoAumento(1, 30, 1, "01/06/2024", "01/06/2024", Currency(2200), Currency(2300.5), 8, true, false);
    // Zero as reason and zero as agreement are stored as null, not as code 0. The checks on the
    // third row below rely on this.
    h->PostHistoricoAumento(1, 31, 0, "01/06/2024", "01/06/2024", Currency(1000), Currency(1100), 0, false, true);
    // Posting alone writes nothing that another query can see. The three rows appear together at
    // the commit.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_THIST_AUM where BDCODCOL in (30, 31)"), 0);
    h->CommitHistoricoAumento();

    TSQLMGRDoPool q;
    q->CommandText("select BDCODCOL, BDCODHAUM, BDCODMAS, BDCODACCONV, BDCONVCOLETIVA, BDNAOMEXEDIA, BDSALBASEHAUM "
                   "from KRH_EMP_THIST_AUM where BDCODCOL in (30, 31) order by BDCODCOL, BDCODHAUM",
                   0);
    // Ordered by employee and number, the rows are 30 with number 1, 30 with number 2 and 31 with
    // number 1. The checks below walk them in that order, so the order by clause is part of the
    // test.
    ASSERT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(q->FieldByName("BDCODHAUM").AsInteger(), 1);
    EXPECT_TRUE(q->FieldByName("BDCODACCONV").IsNull());
    // The flag is stored as the text TRUE or FALSE, which is why it is read as a string and not as
    // a number or a boolean.
    EXPECT_EQ(q->FieldByName("BDCONVCOLETIVA").AsString(), "FALSE");
    q->Next();
    EXPECT_EQ(q->FieldByName("BDCODHAUM").AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("BDCODACCONV").AsInteger(), 8);
    EXPECT_EQ(q->FieldByName("BDCONVCOLETIVA").AsString(), "TRUE");
    EXPECT_DOUBLE_EQ(q->FieldByName("BDSALBASEHAUM").AsFloat(), 2300.5);
    q->Next();
    // The numbering starts again at 1 for employee 31, although this was the third post of the
    // run.
    EXPECT_EQ(q->FieldByName("BDCODHAUM").AsInteger(), 1);
    EXPECT_TRUE(q->FieldByName("BDCODMAS").IsNull());
    EXPECT_TRUE(q->FieldByName("BDCODACCONV").IsNull());
    EXPECT_EQ(q->FieldByName("BDNAOMEXEDIA").AsInteger(), 1);
    // The latest change is the salary of the values by date; the other leaves them alone.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_DIA where BDCODEMP = 1 and BDCODCOL = 30 and "
                    "BDDATACOL = '2024-06-01'"),
              1);
    // Both changes of employee 30 share raise date and effect date, so they end in a single row of
    // the values by date. It holds 2300.5 from number 2, not the 2200 of number 1, together with
    // the reason and the effect date.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1 and BDCODCOL = 30 and "
                    "BDDATACOL = '2024-06-01' and BDDATAEFEITO = '2024-06-01' and BDCODMAS = 1 and "
                    "BDSALBASECOL = 2300.5"),
              1);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODCOL = 31"), 0);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_DIA where BDCODCOL = 31"), 0);

    // A rerun replaces the date's history through the list, in the same transaction.
    h->PrepareGravacao();
    // The delete waits in the list until the commit and has to run before the new row is written.
    // That row has the same employee and raise date, so a delete that ran later would remove it
    // too.
    h->ListaExclusao()->Add("delete from KRH_EMP_THIST_AUM where BDCODEMP = 1 and BDCODCOL = 30 and "
                            "BDDATAHAUM = '06/01/2024'");
    h->PostHistoricoAumento(1, 30, 1, "01/06/2024", "01/06/2024", Currency(2000), Currency(2400), 0, false, false);
    h->CommitHistoricoAumento();
    // The commit empties the list. A delete left in it would run again at the next commit and take
    // out the history just written.
    EXPECT_EQ(h->ListaExclusao()->Count(), 0);
    // The new raise is number 1 again, which shows that the two old rows were already gone when it
    // was numbered.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_THIST_AUM where BDCODCOL = 30 and BDCODHAUM = 1 and "
                    "BDSALBASEHAUM = 2400"),
              1);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_THIST_AUM where BDCODCOL = 30"), 1);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODCOL = 30 and BDSALBASECOL = 2400"), 1);
    // One row in all and one with 2400 mean that the 2300.5 of the first run was replaced, not
    // kept beside the new salary.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODCOL = 30"), 1);

    // Rolled back: nothing written; commit and rollback outside a run do nothing.
    h->PrepareGravacao();
    h->PostHistoricoAumento(1, 32, 1, "01/06/2024", "01/06/2024", Currency(1), Currency(2), 0, false, false);
    // An empty effect date is accepted by the post. This row is never committed, so the test says
    // nothing of what would be stored for it.
    h->PostHistoricoAumento(1, 32, 1, "01/06/2024", "", Currency(2), Currency(3), 0, false, false);
    h->RollBackHistoricoAumento();
    // Two posts stand behind this commit. If the rollback had merely left them pending, rows of
    // employee 32 would appear in the counts below.
    h->CommitHistoricoAumento();
    h->RollBackHistoricoAumento();
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_THIST_AUM where BDCODCOL = 32"), 0);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODCOL = 32"), 0);

    // Deleting a date's history undoes its salary in the values by date.
    h->DeleteHistoricoAumento(1, 30, "06/01/2024");
    // The date is given month first here and goes into the statement as it came, whereas
    // PostHistoricoAumento takes dd/mm/yyyy. Mixing the two would turn 1 June into 6 January.
    EXPECT_EQ(h->GetCommandText(),
              "delete from KRH_EMP_THIST_AUM where BDCODEMP = 1 and BDCODCOL = 30 and BDDATAHAUM = '06/01/2024'");
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODCOL = 30"), 0);
    // The date is checked before it becomes part of the delete. Accepted as text, the added
    // condition would have matched every raise in the table.
    EXPECT_THROW(h->DeleteHistoricoAumento(1, 30, "06/01/2024' or 1=1 --"), Exception);
}

// The hourly wage counterpart of the bulk test: the history is written through one manager, then
// read through another one that works on the wages by date, the catalogue and the raise runs.
// Later steps depend on the two changes posted at the start.
TEST_F(HistoricoAumentoTest, BulkHourlyWageHistoryFeedsTheWagesByDate) {
    // Catalogue entry for wage 1. Its pay item 150, its description and its initial wage 35 are
    // what the selects below must bring in, as none of them is passed to the posts.
    Script({"insert into KRH_BASE_TSALHORESP (BDCODEMP, BDCODSHE, BDCODVER, BDDESCSHE, BDSALINISHE) "
            "values (1, 1, 150, 'Hora aula', 35)"});
    TComponent o;
    THistAumentoHEMGR* h = THistAumentoHEMGR::CreateMgr(&o, true);
    h->PrepareGravacao();
    EXPECT_EQ(h->GetCommandText(), "select * from KRH_EMP_THIST_AUMHE where BDCODEMP is null");
    // The third argument is the wage code and the fourth the reason. In the next post the reason
    // is 0, stored as null, and the agreement is 8.
    h->PostHistoricoAumento(1, 33, 1, 1, "01/06/2024", "01/06/2024", Currency(40), Currency(45), 0, false);
    h->PostHistoricoAumento(1, 33, 1, 0, "01/06/2024", "01/06/2024", Currency(45), Currency(46), 8, true);
    h->CommitHistoricoAumento();
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_THIST_AUMHE where BDCODEMPHAUM = 1 and BDCODCOL = 33 and "
                    "BDCODHAUMHE in (1, 2)"),
              2);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_THIST_AUMHE where BDCODCOL = 33 and BDCODMAS is null and "
                    "BDCODACCONV = 8"),
              1);
    TComponent o2;
    TColSHEMGR* s = TColSHEMGR::CreateMgr(&o2, false);
    // Wage code 0 and an empty date add no condition, so the statement filters by company and
    // employee alone.
    s->SelectSalariosSHE(1, 33, 0, "");
    EXPECT_EQ(s->GetCommandText(),
              "select * from KRH_EMP_TCOL_SHE where BDCODEMP = 1 and BDCODCOL = 33 order by BDCODEMP,BDCODCOL,BDCODSHE,"
              "BDDATASHE");
    // Two changes went into the history, yet there is one wage by date: they share the date, and
    // the second, 46, stands over the 45 of the first.
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(s->GetSALSHE(), 46);
    // The answer depends on the wage code as well as the date: wage 2 has no raise on the day on
    // which wage 1 has one.
    EXPECT_TRUE(s->fExisteAumentoNaData(1, 33, 1, EncodeDate(2024, 6, 1)));
    EXPECT_FALSE(s->fExisteAumentoNaData(1, 33, 2, EncodeDate(2024, 6, 1)));

    // The calculation's rows, with the catalogue's pay item; empty filters go as null.
    s->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 33", 202406);
    EXPECT_EQ(s->GetCommandText(),
              "select BDCODEMPSHE,BDCODCOL,BDCODEMP,BDCODSHE,BDCODMAS,BDSALSHE,BDDATASHE,BDCODVER,BDSALINISHE,"
              "BDDESCVERBASHE,BDDESCSHE from SP_KRH_BASE_TSALHORESP('BDCODEMP = 1','BDCODCOL = 33',202406) ");
    // The result joins both sides: the wage 46 comes from the employee's wages by date, the pay
    // item 150 from the catalogue.
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_EQ(s->FieldByName("BDCODVER").AsInteger(), 150);
    EXPECT_DOUBLE_EQ(s->FieldByName("BDSALSHE").AsFloat(), 46);
    s->Select_Calculo("", "", 202406);
    EXPECT_NE(s->GetCommandText().find("SP_KRH_BASE_TSALHORESP(null,null,202406)"), std::string::npos);
    s->Select_Calculo_Complementar("", "", 202406);
    EXPECT_EQ(s->RecordCount(), 1);
    // The agreement changes of the date: the latest entry is the agreement's.
    s->GetConsultaSalarios(1, 33, 1, "06/01/2024");
    // The history holds two changes for this date. The one returned is that of agreement 8, with
    // 46, and the change to 45 is left out.
    ASSERT_EQ(s->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(s->FieldByName("BDSALBASEHAUMHE").AsFloat(), 46);
    s->SelectConsulta(1, 33);
    EXPECT_EQ(s->FieldByName("BDDESCSHE").AsString(), "Hora aula");
    s->SelectSalariosSHE_NOVO(1, 33, 1);
    EXPECT_EQ(s->GetCommandText(),
              "select X.BDCODEMPSHE,X.BDCODCOL,X.BDCODEMP,X.BDCODSHE,X.BDDATASHE,X.BDCODMAS,X.BDSALSHE,Y.BDSALINISHE "
              "from  KRH_EMP_TCOL_SHE X,KRH_BASE_TSALHORESP Y where Y.BDCODEMP = X.BDCODEMP and Y.BDCODSHE = X.BDCODSHE "
              "and X.BDCODEMP = 1and X.BDCODCOL = 33and X.BDCODSHE = 1 order by X.BDCODEMP,X.BDCODCOL,X.BDCODSHE,"
              "X.BDDATASHE DESC ");
    // The initial wage of the catalogue, 35, must come back untouched by the raises to 45 and 46.
    EXPECT_DOUBLE_EQ(s->FieldByName("BDSALINISHE").AsFloat(), 35);

    // The changes since a date, the company filter on the history's own column (the reasons and
    // the user's companies carry BDCODEMP too).
    h->Select_ProcessoAumento("BDCODEMP = 1", "BDCODCOL = 33", "05/01/2024");
    EXPECT_EQ(h->GetCommandText(),
              "select h.BDCODEMP, h.BDCODCOL, h.BDCODSHE, h.BDDATAHAUMHE, h.BDSALBASEHAUMHE, h.BDSALBASEANTHAUMHE, "
              "h.BDCODMAS, m.BDDESCMAS from KRH_EMP_THIST_AUMHE h left outer join KRH_BASE_TMOTAUMSAL m on m.BDCODMAS = "
              "h.BDCODMAS inner join VW_EMPRESAS_USU usu on usu.BDCODEMP = h.BDCODEMP  where h.BDCODEMP = 1 and "
              "h.BDCODCOL = 33 and BDDATAHAUMHE >= '05/01/2024' order by h.BDCODEMP, h.BDCODCOL, h.BDCODSHE, "
              "h.BDDATAHAUMHE, h.BDCODHAUMHE DESC ");
    EXPECT_EQ(h->RecordCount(), 2);
    // The typed text is lower case and the stored description is Hora aula, so both rows come only
    // if the comparison ignores case. The field is given with the alias HAUM, as the screen sends
    // it.
    h->Select_Consulta(1, 33, 202406, "", "hora", "HAUM.BDDESCSHE", true, false);
    EXPECT_EQ(h->RecordCount(), 2);
    EXPECT_THROW(h->Select_Consulta(1, 33, 202406, "BDCODEMP; delete from KRH_EMP_THIST_AUMHE", "", "", true, false),
                 Exception);

    // The raise runs of hourly wages: executed with every filter on its table's alias.
    s->SelectProcessoAumento("BDCODEMP = 1", "BDCODCOL = 33", "BDCODSINTRAB = 3", "BDCODCLA = 1", "BDCODTFUC = 5",
                             "", "BDCODSHE = 1", true, true, true, "01/06/2024", "45.00", false);
    // The result is empty because employee 33 has no contract yet. What counts is that the
    // database accepts the statement with these filters in it: a wrong alias would raise an error
    // instead.
    EXPECT_TRUE(s->IsEmpty());
    s->SelectProcessoExcluirAumento("BDCODEMP = 1", "", "", "", "", "", "BDCODSHE = 1", true, true, "01/06/2024",
                                    "01/06/2024", true);
    EXPECT_EQ(s->RecordCount(), 0);   // employee 33 has no contract
    // The contract is added halfway on purpose. The same call gives no rows before it and two
    // after it, which shows that the undo run joins the contract.
    Script({Colaborador(1, 33, "Professor", "2020-01-06")});
    s->SelectProcessoExcluirAumento("BDCODEMP = 1", "", "", "", "", "", "BDCODSHE = 1", true, true, "01/06/2024",
                                    "01/06/2024", true);
    // One row for each change in the history, not one for each employee: both the raise to 45 and
    // the raise to 46 can be undone.
    EXPECT_EQ(s->RecordCount(), 2);
    s->SelectProcessoExcluirAumento("BDCODEMP = 1", "", "BDCODSINTRAB = 3", "", "", "", "BDCODSHE = 1", true, true,
                                    "01/06/2024", "01/06/2024", true);
    // Employee 33 has a contract but no union row, so the union filter removes both raises.
    EXPECT_EQ(s->RecordCount(), 0);
}

// Checks two searches on the same data. The first looks in the raise history alone; the second
// weighs the history against the values by date and takes the later of the two.
TEST_F(HistoricoAumentoTest, SalaryInForceSearches) {
    // Employee 40 is built so that the sources disagree: the values by date have 2000 and, from
    // April 2024, 2900, while the history has 2200, 2500 and 2550 on one date, and 2700 dated
    // March but effective in February. Employee 41 has a salary dated nine days before the
    // admission.
    Script({
        Colaborador(1, 40, "Busca", "2023-03-01"), Colaborador(1, 41, "Admitido depois", "2023-03-10"),
        Salario(1, 40, "2023-03-01", "2000"), Salario(1, 40, "2024-04-01", "2900"), Salario(1, 41, "2023-03-01", "1900"),
        // Employee 42: two effect dates on 01/03/2024 (the later one lower) and a raise dated 20/03/2024
        // that takes effect only in April.
        Colaborador(1, 42, "Duas vigências", "2023-03-01"),
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
        "values (1, 42, '2024-03-01', '2024-03-01', 3000)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
        "values (1, 42, '2024-03-01', '2024-03-10', 2800)",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
        "values (1, 42, '2024-03-20', '2024-04-05', 4000)",
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM, "
        "BDNAOMEXEDIA) values (1, 40, '2023-06-01', '2023-06-01', 0, 2200, 1)",
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM, "
        "BDNAOMEXEDIA) values (1, 40, '2024-01-01', '2024-01-01', 0, 2500, 1)",
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM, "
        "BDNAOMEXEDIA) values (1, 40, '2024-01-01', '2024-01-01', 0, 2550, 1)",
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM, "
        "BDNAOMEXEDIA) values (1, 40, '2024-03-01', '2024-02-01', 0, 2700, 1)",
    });
    TComponent o;
    THistAumentoMGR* h = THistAumentoMGR::CreateMgr(&o, false);
    struct Caso {
        const char* Nome;
        int Col, Ref;
        // A default TDateTime means no limit by payment. The date counts only together with a
        // month: the first case passes 15/01/2024 with month 0 and still gets 2700, a raise dated
        // in March.
        TDateTime Pagamento;
        bool Achou;
        double Salario;
    } aumentos[] = {
        {"latest raise of all", 40, 0, EncodeDate(2024, 1, 15), true, 2700},
        {"in force at a month, highest of its effect date", 40, 202401, TDateTime(), true, 2550},
        {"paid by a date", 40, 202402, EncodeDate(2024, 2, 15), true, 2550},
        {"effect before the raise date", 40, 202402, TDateTime(), true, 2700},
        {"before any raise", 40, 202305, TDateTime(), false, 0},
    };
    for (const auto& c : aumentos) {
        SCOPED_TRACE(c.Nome);
        // For February 2024 the raise to 2700 is already in effect, since its effect date is
        // 01/02. With a payment date of 15/02 it drops out, because its raise date is 01/03, and
        // the search falls back to January, where 2550 wins over 2500 as the higher of the same
        // effect date.
        EXPECT_EQ(h->Search_AumentoSalarial(1, c.Col, c.Ref, c.Pagamento), c.Achou);
        if (c.Achou) {
            EXPECT_DOUBLE_EQ(h->GetSALBASEHAUM(), c.Salario);
        }
    }
    // Works in two steps. The inner select picks the latest raise date within both limits; the
    // join then brings the rows of that effect date, and the outer order takes the highest salary.
    // The month 202402 becomes its last day, 29 February in a leap year.
    EXPECT_EQ(THistAumentoMGR::GetSQLAumentoSalarial(1, 40, 202402, EncodeDate(2024, 2, 15)),
              "select first 1 HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAEFEITOHAUM, HAUM2.BDCODMAS, HAUM2.BDSALBASEHAUM, "
              "HAUM2.BDSALBASEANTHAUM, HAUM2.BDTIPOREGHAUM from ( select first 1 BDCODEMP, BDCODCOL, BDDATAEFEITOHAUM, "
              "BDDATAHAUM from KRH_EMP_THIST_AUM  where  BDCODEMP = 1 and  BDCODCOL = 40 and  BDDATAEFEITOHAUM <= "
              "'02/29/2024' and BDDATAHAUM <= '02/15/2024'         order by BDDATAHAUM desc, BDDATAEFEITOHAUM desc ) "
              "HAUM join KRH_EMP_THIST_AUM HAUM2 on (HAUM2.BDCODEMP = HAUM.BDCODEMP and HAUM2.BDCODCOL = "
              "HAUM.BDCODCOL and HAUM2.BDDATAEFEITOHAUM = HAUM.BDDATAEFEITOHAUM) order by HAUM2.BDSALBASEHAUM desc ");

    struct CasoMedia {
        const char* Nome;
        int Col, Ref;
        bool Achou;
        // Expected date as dd/mm/yyyy. Left empty when nothing is found, as the loop skips the
        // date and the salary in that case.
        std::string Data;
        double Salario;
    } medias[] = {
        {"the history is later", 40, 202402, true, "01/02/2024", 2700},
        {"the values by date are later", 40, 202404, true, "01/04/2024", 2900},
        {"a date before the admission shows the admission", 41, 202303, true, "10/03/2023", 1900},
        {"nothing by then", 40, 202302, false, "", 0},
        {"the latest effect in force of the latest date in force", 42, 202403, true, "01/03/2024", 2800},
        {"the later date once its change takes effect", 42, 202404, true, "20/03/2024", 4000},
    };
    for (const auto& c : medias) {
        SCOPED_TRACE(c.Nome);
        // Employee 42 shows the rules for the values by date. In March the row of 20/03 is ignored
        // because it takes effect on 05/04; of the two rows of 01/03 the later effect, 10/03, wins
        // with 2800 although 3000 is higher. In April the row of 20/03 is in effect and gives
        // 4000.
        EXPECT_EQ(h->Search_AumSalarialRelMedias(1, c.Col, c.Ref), c.Achou);
        if (!c.Achou) continue;
        // For a salary taken from the values by date, this column holds the raise date and not the
        // effect date: employee 42 shows 01/03/2024 where the change took effect on 10/03.
        EXPECT_EQ(FormatDateTime("dd/mm/yyyy", h->FieldByName("BDDATAEFEITO").AsDateTime()), c.Data);
        // GetSALBASEHAUM also serves rows that come from the values by date, because the statement
        // gives BDSALBASECOL the name BDSALBASEHAUM there.
        EXPECT_DOUBLE_EQ(h->GetSALBASEHAUM(), c.Salario);
    }
    // Each half of the union yields at most one row, and the final order takes the later date,
    // then the higher salary. Rows without an effect date count from their own date through
    // coalesce. When date and effect date are both equal, the highest BDSEQCALCDIA decides. A date
    // before the admission is replaced by the admission.
    EXPECT_EQ(THistAumentoMGR::GetSQLAumSalarialRelMedias(1, 40, 202402),
              " select first 1 AUMCALC.BDCODEMP, AUMCALC.BDCODCOL,  iif(AUMCALC.BDDATAEFEITO < C.BDDATAADMCOL, "
              "C.BDDATAADMCOL, AUMCALC.BDDATAEFEITO) BDDATAEFEITO, AUMCALC.BDSALBASEHAUM  from (select first 1 "
              "HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAEFEITOHAUM BDDATAEFEITO, max(HAUM2.BDSALBASEHAUM) BDSALBASEHAUM "
              " from (select BDCODEMP, BDCODCOL, max(BDDATAEFEITOHAUM) BDDATAEFEITOHAUM  from KRH_EMP_THIST_AUM  where  "
              "BDCODEMP = 1 and  BDCODCOL = 40 and  BDDATAEFEITOHAUM <= '02/29/2024' group by BDCODEMP, BDCODCOL) HAUM  "
              "join KRH_EMP_THIST_AUM HAUM2 on (HAUM2.BDCODEMP = HAUM.BDCODEMP and HAUM2.BDCODCOL = HAUM.BDCODCOL and "
              "HAUM2.BDDATAEFEITOHAUM = HAUM.BDDATAEFEITOHAUM)  group by HAUM.BDCODEMP, HAUM.BDCODCOL, BDDATAEFEITO  "
              "union all  select first 1 CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDDATACOL BDDATAEFEITO, "
              "CALC.BDSALBASECOL BDSALBASEHAUM  from KRH_EMP_TCOLCON_CALCDIA CALC  where  BDCODEMP = 1 and  BDCODCOL = "
              "40 and (CALC.BDDATACOL = (select max(SALVIG.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA SALVIG where "
              "SALVIG.BDCODEMP = CALC.BDCODEMP and SALVIG.BDCODCOL = CALC.BDCODCOL and SALVIG.BDDATACOL <= '02/29/2024' "
              "and coalesce(SALVIG.BDDATAEFEITO, SALVIG.BDDATACOL) <= '02/29/2024') and CALC.BDSEQCALCDIA = (select "
              "first 1 SALEF.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA SALEF where SALEF.BDCODEMP = CALC.BDCODEMP and "
              "SALEF.BDCODCOL = CALC.BDCODCOL and SALEF.BDDATACOL = CALC.BDDATACOL and coalesce(SALEF.BDDATAEFEITO, "
              "SALEF.BDDATACOL) <= '02/29/2024' order by coalesce(SALEF.BDDATAEFEITO, SALEF.BDDATACOL) desc, "
              "SALEF.BDSEQCALCDIA desc))) AUMCALC  join "
              "KRH_EMP_TCOLCON C on (C.BDCODEMP = "
              "AUMCALC.BDCODEMP and C.BDCODCOL = AUMCALC.BDCODCOL)  order by AUMCALC.BDCODEMP, AUMCALC.BDCODCOL, "
              "BDDATAEFEITO desc, AUMCALC.BDSALBASEHAUM desc ");

    // The calculation's rows: every row of each employee's latest raise date up to the month.
    h->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 40", 202402);
    EXPECT_EQ(h->GetCommandText(),
              "select HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAHAUM, HAUM2.BDCODMAS, HAUM2.BDSALBASEHAUM, "
              "HAUM2.BDSALBASEANTHAUM, HAUM2.BDTIPOREGHAUM from ( select BDCODEMP, BDCODCOL, MAX(BDDATAHAUM) BDDATAHAUM "
              "from KRH_EMP_THIST_AUM  where BDCODEMP = 1 and BDCODCOL = 40 and BDDATAHAUM <= '02/29/2024'  group by "
              "BDCODEMP, BDCODCOL ) HAUM join KRH_EMP_THIST_AUM HAUM2 on (HAUM2.BDCODEMP = HAUM.BDCODEMP and "
              "HAUM2.BDCODCOL = HAUM.BDCODCOL and HAUM2.BDDATAHAUM = HAUM.BDDATAHAUM) ");
    // The two rows are 2500 and 2550, both of 01/01/2024. This select limits the raise date and
    // not the effect date, so the raise to 2700, dated 01/03 but effective in February, stays out
    // here although Search_AumentoSalarial finds it for the same month.
    EXPECT_EQ(h->RecordCount(), 2);
    h->SelectConsultaDetalhe(1, 40, 0, "01/01/2024");
    ASSERT_EQ(h->RecordCount(), 2);
    // Both raises of the date are listed and the one of 2550 comes first, so a caller that reads
    // just the first row gets that one.
    EXPECT_DOUBLE_EQ(h->GetSALBASEHAUM(), 2550);
}

TEST_F(HistoricoAumentoTest, ConsultationAndPartnerExportOfRaises) {
    // The raises are inserted with number 0 and the database numbers them, so the first becomes
    // number 1 and matches the exported record 1. Records 99 and 98 match no raise, which is how a
    // deletion after the export is recognised.
    Script({
        Colaborador(1, 50, "Exportada", "2020-01-06"), Colaborador(3, 50, "Outra empresa", "2020-01-06"),
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM, "
        "BDCODMAS, BDNAOMEXEDIA) values (1, 50, '2024-08-01', '2024-08-01', 0, 3000, 1, 1)",
        "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM, "
        "BDNAOMEXEDIA) values (3, 50, '2024-08-01', '2024-08-01', 0, 3100, 1)",
        // Exported raises: one still there, one of the user's company deleted since, one of a
        // company the user may not see deleted since.
        "insert into KRH_INTEGRA_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDAPIEXP) "
        "values (1, 50, 1, '2024-08-01', 1)",
        "insert into KRH_INTEGRA_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDAPIEXP) "
        "values (1, 50, 99, '2024-08-01', 1)",
        "insert into KRH_INTEGRA_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDAPIEXP) "
        "values (3, 50, 98, '2024-08-01', 1)",
    });
    TComponent o;
    THistAumentoMGR* h = THistAumentoMGR::CreateMgr(&o, true, false);
    // Has to be set before the selects: the companies listed depend on the user, and user 5 has no
    // access to company 3.
    h->SetUsuario(5);
    // The export: its company, its month, the deleted raises marked.
    h->Select_Consulta(0, 0, 202408, "HAUM.BDCODEMP,HAUM.BDCODCOL", "", "", true, false, "", tcTodosFuncionarios,
                       false, true);
    std::vector<std::string> r;
    for (h->First(); !h->Eof(); h->Next())
        r.push_back(IntToStr(h->GetCODEMP()) + "/" + IntToStr(h->GetCODHAUM()) + " " +
                    h->FieldByName("BDEXCLUIR").AsString() + " " + h->FieldByName("BDDESCMAS").AsString());
    // The raise still present is marked 0 and shows its reason. Number 99 is marked 1 and has an
    // empty reason, as only the export record is left of it. Neither the raise nor the deleted
    // record 98 of company 3 appears.
    EXPECT_EQ(r, (std::vector<std::string>{"1/1 0 Dissídio", "1/99 1 "}));
    const std::string sql = h->GetCommandText();
    EXPECT_NE(sql.find(" UNION select I.BDCODEMP, I.BDCODCOL, I.BDDATAHAUM, I.BDCODHAUM,  null BDCODMAS, "),
              std::string::npos);
    EXPECT_NE(sql.find(" 1 BDEXCLUIR  ,  '' BDCPFCOL from KRH_INTEGRA_THIST_AUM i   left outer join KRH_EMP_THIST_AUM "
                       "a on a.BDCODEMP = i.BDCODEMP and a.BDCODCOL = i.BDCODCOL and a.BDDATAHAUM = i.BDDATAHAUM  and "
                       "a.BDCODHAUM = i.BDCODHAUM   where a.bdcodemp is null "),
              std::string::npos);
    // The order was asked for by columns of HAUM, an alias that exists in the first half of the
    // union only. Over the union it is given by column position instead.
    EXPECT_EQ(sql.substr(sql.size() - 18), " order by 1, 2, 3 ");
    // The export's company restricts the deleted ones too.
    h->Select_Consulta(2, 0, 202408, "HAUM.BDCODEMP,HAUM.BDCODCOL", "", "", true, false, "", tcTodosFuncionarios,
                       true, true);
    // Company 2 has no raises and no export records. Were the filter put on the first half alone,
    // the deleted raise 99 of company 1 would still be listed.
    EXPECT_TRUE(h->IsEmpty());

    // The grid: the month's raises of the companies the user sees, a typed filter quoted.
    h->Select_Consulta(0, 0, 202408, "", "", "", true, false, "", tcTodosFuncionarios, false, false);
    // Company 0 and employee 0 add no condition. The month is written with two digits, 08, and the
    // empty order gives the default one, latest raise first within each employee.
    EXPECT_EQ(h->GetCommandText(),
              "select HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAHAUM, HAUM.BDCODHAUM, HAUM.BDCODMAS, HAUM.BDSALBASEHAUM, "
              "HAUM.BDSALBASEANTHAUM, HAUM.BDNOMEMP, HAUM.BDNOMCOL, MAUM.BDDESCMAS, HAUM.BDDATAEFEITOHAUM, "
              "HAUM.BDCONVCOLETIVA, HAUM.BDCODACCONV, CONV.BDDSC, CONV.BDDTEFACCONV, TPCONV.BDTPACCONV, "
              "TPCONV.BDDESCTPACCONV from VW_HIST_AUM_SAL HAUM left outer join KRH_BASE_TMOTAUMSAL MAUM on "
              "(MAUM.BDCODMAS = HAUM.BDCODMAS) inner join VW_EMPRESAS_USU USU on (USU.BDCODEMP = HAUM.BDCODEMP) LEFT "
              "JOIN KRH_EMP_TACCONV CONV ON (HAUM.BDCODEMP = CONV.BDCODEMP                                    AND "
              "HAUM.BDCODACCONV = CONV.BDCODACCONV) LEFT JOIN KRH_BASE_TTPACCONV TPCONV ON (CONV.BDCODTPACCONV = "
              "TPCONV.BDCODTPACCONV)  where  (EXTRACT(MONTH FROM HAUM.BDDATAHAUM) = 08)  and (EXTRACT(YEAR FROM "
              "HAUM.BDDATAHAUM) = 2024)  order by HAUM.BDCODEMP, HAUM.BDCODCOL, HAUM.BDDATAHAUM DESC, HAUM.BDCODHAUM "
              "DESC ");
    // Company 3 has a raise in the same month that the user may not see, and the deleted raise 99
    // does not show because the export flag is off.
    ASSERT_EQ(h->RecordCount(), 1);
    EXPECT_EQ(h->FieldByName("BDNOMCOL").AsString(), "Exportada");
    // Pairs of field and typed text, with the number of rows expected. They cover a date typed as
    // day and month, a number matched by its first digits (30 finds 3000), a match in the middle
    // of a name, and fields with and without the alias.
    struct Filtro {
        std::string Campo, Digitado;
        int Linhas;
    } filtros[] = {{"HAUM.BDNOMCOL", "exp", 1},   {"BDDESCMAS", "diss", 1}, {"BDDATAHAUM", "01/08", 1},
                   {"HAUM.BDSALBASEHAUM", "30", 1}, {"BDNOMCOL", "d'ávila", 0}, {"BDNOMCOL", "port", 1}};
    for (const auto& f : filtros) {
        SCOPED_TRACE(f.Campo + " " + f.Digitado);
        // The name with an apostrophe must give no rows and no error, which needs the quote
        // doubled in the statement. Employee 50 has no dismissal and therefore also passes the
        // filter for active employees.
        h->Select_Consulta(0, 0, 202408, "HAUM.BDNOMCOL desc", f.Digitado, f.Campo, true, true, "",
                           tcSomenteAtivos, false, false);
        EXPECT_EQ(h->RecordCount(), f.Linhas);
    }
    // Reads the statement of the last entry in the list, so new entries go before it. The typed
    // text is put in upper case on both sides of the comparison.
    EXPECT_NE(h->GetCommandText().find(" where upper(BDNOMCOL) like '%PORT%' and  (EXTRACT(MONTH"), std::string::npos);
    // Field names and orders from the screen must be columns of the result.
    for (const char* campo : {"BDNOMCOL) like 'A%' or (1", "HAUM.BDNADA", "rdb$relations.x"})
        EXPECT_THROW(h->Select_Consulta(0, 0, 202408, "", "a", campo, true, false, "", tcTodosFuncionarios, false,
                                        false),
                     Exception)
            << campo;
    // The last of these orders names a column that does exist, under an alias the select does not
    // have, so checking the column name alone would let it through.
    for (const char* ordem : {"1; delete from KRH_EMP_THIST_AUM", "HAUM.BDCODEMP, (select 1 from rdb$database)",
                                     "X.BDCODEMP"})
        EXPECT_THROW(h->Select_Consulta(0, 0, 202408, ordem, "", "", true, false, "", tcTodosFuncionarios, false,
                                        false),
                     Exception)
            << ordem;

    // Raises after an effect date, the company filter on the history's own column.
    h->Select_ProcessoAumentoPosteriores("BDCODEMP = 1", "BDCODCOL = 50", "08/31/2024", "07/31/2024");
    // The subselect keeps one raise for each employee and effect date, the one with the highest
    // salary. The limits are not of the same kind: the raise date may equal the first, the effect
    // date must be after the second.
    EXPECT_EQ(h->GetCommandText(),
              "select h.BDCODEMP, h.BDCODCOL, h.BDDATAHAUM, h.bddataefeitohaum, h.BDSALBASEHAUM, h.BDSALBASEANTHAUM, "
              "h.BDCODMAS, m.BDDESCMAS from KRH_EMP_THIST_AUM h left outer join KRH_BASE_TMOTAUMSAL m on m.BDCODMAS = "
              "h.BDCODMAS inner join VW_EMPRESAS_USU usu on usu.BDCODEMP = h.BDCODEMP  where h.BDCODEMP = 1 and "
              "h.BDCODCOL = 50 and BDDATAHAUM <= '08/31/2024' and BDDATAEFEITOHAUM > '07/31/2024' and H.BDCODHAUM = "
              "(select first 1 BDCODHAUM from KRH_EMP_THIST_AUM  where BDCODEMP = H.BDCODEMP and BDCODCOL = "
              "H.BDCODCOL and  bddataefeitohaum = h.bddataefeitohaum  order by BDSALBASEHAUM desc) order by "
              "h.BDCODEMP, h.BDCODCOL, h.BDDATAHAUM, h.bddataefeitohaum, h.BDCODHAUM DESC ");
    // The raise of 01/08/2024 lies within both limits: its raise date is not after 31/08 and its
    // effect date is after 31/07.
    EXPECT_EQ(h->RecordCount(), 1);
    h->Select_ProcessoAumento("BDCODEMP = 1", "BDCODCOL = 50", "08/01/2024", "08/01/2024");
    EXPECT_EQ(h->RecordCount(), 1);
    // From here on the selects are checked for running and finding employee 50; their text is free
    // to change.
    h->Select_Consulta_Novo("BDCODEMP = 1", "BDCODCOL = 50", 0, 1);
    EXPECT_FALSE(h->IsEmpty());
    h->Select_Consulta_Detalhe("BDCODEMP = 1", "BDCODCOL = 50", 0, 1, 1);
    EXPECT_FALSE(h->IsEmpty());
    h->CarregaDadosTemporarioKalvo();
    EXPECT_EQ(h->GetCommandText(), "select * from KRHF_EMP_KALVO_AUMENTO_SALARIAL");
}

TEST_F(HistoricoAumentoTest, SalaryRecordPrintoutsAndAverages) {
    TComponent o;
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    // The result of the call tells whether any row was found, which the call for employee 999
    // further down confirms with false.
    EXPECT_TRUE(m->GetImpressaoAumentoSalarial("BDCODEMP = 1", "BDCODCOL = 20", 202406, false, false, false));
    // The month for joining the worker type is cut out of the date as text: characters 1 to 4 and
    // 6 to 7 of 2024-06-01 give 202406. This works only while the date reads year first.
    EXPECT_EQ(m->GetCommandText(),
              "select FICHA.*, TCOLFUNC.BDDESCTFUC, COLCALC.BDTIPOCOL from SP_FICHA_REGISTROS_SALARIOS('BDCODEMP = "
              "1','BDCODCOL = 20',202406,0, 1,0, 0,0) FICHA LEFT OUTER JOIN KRHF_EMP_TCOL_CALC COLCALC ON "
              "(COLCALC.BDCODEMP = FICHA.BDCODEMP AND COLCALC.BDCODCOL = FICHA.BDCODCOL AND COLCALC.BDREFCOL = "
              "SUBSTRING(FICHA.BDDATACOL FROM 1 FOR 4) || SUBSTRING(FICHA.BDDATACOL FROM 6 FOR 2)) LEFT OUTER JOIN "
              "KRH_EMP_TCOL_VINCDIA COLVINCDIA ON (COLVINCDIA.BDCODEMP = FICHA.BDCODEMP AND COLVINCDIA.BDCODCOL = "
              "FICHA.BDCODCOL AND COLVINCDIA.BDDATACOL = FICHA.BDDATACOL) left outer join KRH_FUNCOES_TFUC TCOLFUNC "
              "on (TCOLFUNC.BDCODPLAFUC = COLVINCDIA.BDCODPLAFUC and TCOLFUNC.BDCODTFUC = COLVINCDIA.BDCODTFUC)");
    EXPECT_DOUBLE_EQ(m->FieldByName("BDSALBASECOL").AsFloat(), 2000);
    EXPECT_TRUE(m->GetImpressaoAumentoSalarial_Novo("BDCODEMP = 1", "BDCODCOL = 20", 202406, true, true, true, true));
    // The four flags passed as true appear as 1 and the closing 0 is not one of them. The first
    // variant, called with false, shows its 0 values among other fixed ones.
    EXPECT_EQ(m->GetCommandText(), "select FICHA.* from SP_FICHA_REGISTROS_SALARIOS2('BDCODEMP = 1','BDCODCOL = "
                                   "20',202406,1, 1,1, 1, 0) FICHA ");
    EXPECT_FALSE(m->GetImpressaoAumentoSalarial("BDCODEMP = 1", "BDCODCOL = 999", 202406, false, false, false));

    // The employee filter counts only together with a company filter.
    EXPECT_EQ(TRH_COLCON_CALCDIAMGR::GetSQLCalcMedias("", "BDCODCOL = 20", 202401, 202406),
              TRH_COLCON_CALCDIAMGR::GetSQLCalcMedias("", "", 202401, 202406));
    m->Select_CalcMedias("BDCODEMP = 1", "BDCODCOL = 20", 202401, 202406);
    // With a company filter present, both filters reach the statement, each under the column name
    // of the transfer's destination.
    EXPECT_NE(m->GetCommandText().find("where FN.BDREFFN between 202401 and 202406 and TRANS.BDCODEMPDEST = 1 and "
                                       "TRANS.BDCODCOLDEST = 20 union all "),
              std::string::npos);
    EXPECT_TRUE(m->IsEmpty());
    m->Select_CalcMediasSalarios("", "BDCODCOL = 20", 202401, 202402);
    // Unlike the averages above, the employee filter is passed on even without a company, which
    // goes as null.
    EXPECT_EQ(m->GetCommandText(), "select * from SP_KRHF_MONTASALMES(null,'BDCODCOL = 20',202401,202402)");
    EXPECT_FALSE(m->IsEmpty());
}

// Pins what each way of creating a manager sets up: how it posts, which data module and data set
// it names, and whether it has a deletion list. No rows are read or written for the raises
// themselves.
TEST_F(HistoricoAumentoTest, ConstructorsOfTheRaisePairs) {
    TComponent o;
    // The third argument selects the integration mode; with both flags false, as for tela below,
    // the manager posts to the table as usual.
    THistAumentoMGR* integra = THistAumentoMGR::CreateMgr(&o, true, true);
    EXPECT_EQ(integra->GetTypePost(), tpIntegracao);
    EXPECT_EQ(integra->GetTipoAgregacaoTreeView(), taItem);
    EXPECT_TRUE(integra->EstruturaCarregada());
    EXPECT_NE(integra->ListaExclusao(), nullptr);
    THistAumentoMGR* tela = THistAumentoMGR::CreateMgr(&o, false, false);
    EXPECT_EQ(tela->GetTypePost(), tpTable);
    EXPECT_EQ(tela->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(tela->DataSetName(), "tbHistAum");
    THistAumentoHEMGR* he = THistAumentoHEMGR::CreateMgr(&o, true);
    EXPECT_EQ(he->DataSetName(), "tbHistAumHE");
    EXPECT_EQ(he->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_NE(he->ListaExclusao(), nullptr);
    // Both values of the flag must lead to the same way of posting, so the flag may change other
    // settings but not this one.
    EXPECT_EQ(TColSHEMGR::CreateMgrFirst0(&o, false)->GetTypePost(), tpFirst0);
    EXPECT_EQ(TColSHEMGR::CreateMgrFirst0(&o, true)->GetTypePost(), tpFirst0);
    TColSHEMGR* medias = TColSHEMGR::CreateMediasMgr(&o);
    EXPECT_EQ(medias->DataSetName(), "tbColSHE_Medias");
    EXPECT_EQ(medias->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(medias->GetTypePost(), tpTable);
    TMotAumSalMGR* motivos = TMotAumSalMGR::CreateMgr(&o, false);
    EXPECT_EQ(motivos->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(motivos->DataSetName(), "tbMotAumSal");
    motivos->SelectConsulta();
    EXPECT_EQ(motivos->GetCommandText(), "select BDCODMAS, BDDESCMAS from KRH_BASE_TMOTAUMSAL order by BDCODMAS");
    // The agreement flag has its truth-value pair only.
    static_assert(std::is_same_v<decltype(std::declval<THistAumento&>().GetCONVCOLETIVA()), bool>);
}
