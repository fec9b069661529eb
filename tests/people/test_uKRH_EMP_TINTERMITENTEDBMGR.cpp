// Intermittent convocations: the selectors' texts run on the real schema, the tests of an
// intermittent employee, the report texts, the acceptances and work days with the day grid, and
// the convocations kept month after month for an employee on leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTE_ACEIDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// The query has to name its column N. A result without rows gives -1, so a missing row can't pass
// for a count or a status of 0.
int Valor(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->IsEmpty() ? -1 : q->FieldByName("N").AsInteger();
}

// The query has to name its column D. No row and a null date both come back as an empty string, so
// a comparison with a dd/mm/yyyy text fails in either case instead of raising an error.
std::string Data(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->IsEmpty() || q->FieldByName("D").IsNull() ? "" : FormatDateTime("dd/mm/yyyy", q->FieldByName("D").AsDateTime());
}

// Builds the insert of one convocation for company 1, with dates in yyyy-mm-dd form. prSit goes to
// BDLANCSITUACAO, where 'TRUE' marks the rows kept for a leave and 'FALSE' an ordinary
// convocation. BDAPENASRESCISAO starts as 'FALSE', so a test that needs a termination row updates
// it afterwards. A prQHH of 0 writes a null schedule, and such a row finds no match in a join on
// the schedule's hours.
std::string Conv(int prCol, int prCont, const std::string& prIni, const std::string& prFim, const std::string& prSit,
                 int prQHH = 0) {
    return "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, BDDATAFIMSERVTI, "
           "BDLANCSITUACAO, BDAPENASRESCISAO, BDCODQHH) values (1, " +
           IntToStr(prCol) + ", " + IntToStr(prCont) + ", '" + prIni + "', '" + prFim + "', '" + prSit + "', 'FALSE', " +
           (prQHH ? IntToStr(prQHH) : std::string("null")) + ")";
}

// Builds the answer row of a convocation of company 1. Status 2 is the one the calculation
// selectors take as accepted; the tests use 0 for a refusal and 1 for a convocation still without
// reply.
std::string Aceite(int prCol, int prCont, int prStatus) {
    return "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) values (1, " +
           IntToStr(prCol) + ", " + IntToStr(prCont) + ", " + IntToStr(prStatus) + ")";
}

// Every statement a manager runs while prFaz runs.
std::vector<std::string> Observa(const std::function<void()>& prFaz) {
    std::vector<std::string> w;
    // The observer is global and holds a reference to the local w, so it has to be removed on each
    // way out of this function. Left in place, the next statement run would write to a vector that
    // no longer exists.
    SetObservadorSQL([&](const std::string& s) { w.push_back(s); });
    try {
        prFaz();
    } catch (...) {
        // The observer is cleared before the exception goes on, because w is destroyed while the
        // stack unwinds.
        SetObservadorSQL(nullptr);
        throw;
    }
    SetObservadorSQL(nullptr);
    return w;
}

// The common start of the expected calculation texts. The inner join drops a convocation that has
// no answer row, and COALESCE turns a null status into 0, so both count as not accepted.
const char* const kAceitas =
    "select CONT.* from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TINTERMITENTE_ACEI ACEITE on (ACEITE.BDCODEMP = "
    "CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = CONT.BDCODCONTTI) where "
    "COALESCE(ACEITE.BDSTATUSACEITETI, 0) = 2";

}  // namespace

// Fixture with the base rows the tests share: companies, schedules and employees. Convocations,
// answers and work days are not created here; each test deletes and inserts its own, so that the
// numbers and counts it checks don't depend on which test ran before.
class IntermitenteTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // The base setup comes first because the inserts below need the database it prepares.
        // GoogleTest calls this function once per suite, and the derived fixture inherits it, so
        // it runs for that suite as well.
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (1, 'Um intervalo')",
            "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (3, 'Três intervalos')",
            "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (5, 'Cinco intervalos')",
            "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (9, 'Noturno')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (9, 1, '22:00', '05:00')",
        };
        // Schedule 3 gets three intervals of one hour: i = 1 gives 8:00 to 9:00, i = 2 gives 10:00
        // to 11:00 and i = 3 gives 12:00 to 13:00. The 3 hours a day are counted on by the day
        // grid and by the split over allocations.
        for (int i = 1; i <= 3; ++i)
            s.push_back("insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (3, " +
                        IntToStr(i) + ", '" + IntToStr(6 + 2 * i) + ":00', '" + IntToStr(7 + 2 * i) + ":00')");
        // Schedule 5 gets five half hours, from 11:00 to 11:30 up to 15:00 to 15:30, which makes
        // 2.5 hours a day. It has one interval more than the four-interval grid can show.
        for (int i = 1; i <= 5; ++i)
            s.push_back("insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (5, " +
                        IntToStr(i) + ", '" + IntToStr(10 + i) + ":00', '" + IntToStr(10 + i) + ":30')");
        // The tests share employees 3 to 8 of company 1 and tell them apart by code, so a new test
        // that reuses a code must clear that employee's rows first.
        for (int c : {3, 4, 5, 6, 7, 8})
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values (1, " +
                        IntToStr(c) + ", 'Intermitente " + IntToStr(c) + "', '2023-01-02', 0)");
        Script(s);
    }
};

// ---------------------------------------------------------------- selectors

TEST_F(IntermitenteTest, CalculationSelectorsTextsAndRows) {
    // Employee 3 has one accepted convocation and two that must stay out, and employee 4 an
    // accepted one over the whole month. The work day of 12/03 belongs to the convocation without
    // reply, so it would show up in the work-day selector if the acceptance were not checked
    // there.
    Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
            "delete from KRH_EMP_TINTERMITENTE_QHDIAS",
            Conv(3, 1, "2024-03-04", "2024-03-08", "FALSE", 1), Aceite(3, 1, 2),
            Conv(3, 2, "2024-03-11", "2024-03-15", "FALSE", 1), Aceite(3, 2, 1),   // no reply
            Conv(3, 3, "2024-03-18", "2024-03-22", "FALSE", 1),                      // no answer row
            Conv(4, 1, "2024-03-01", "2024-03-31", "FALSE", 3), Aceite(4, 1, 2),
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 3, 1, '2024-03-05', 3)",
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 3, 2, '2024-03-12', 3)"});
    // The multi-selection table is the reading connection's own.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TEMP_FILTRO_COLCON_REL",
                                                                   "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, "
                                                                   "BDCODEMP, BDCODCOL) values ('EDCOL', 1, 3)"},
                                          "dmRHEmpresaConsulta"),
              "");
    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> m(TKRH_EMP_TINTERMITENTEMGR::CreateMgrFirst0(nullptr, false));
    const TDateTime ini = EncodeDate(2024, 3, 1), fim = EncodeDate(2024, 3, 31);
    struct Caso {
        std::string Emp, Col, Sufixo;
        int Linhas;
    };
    // A filter on several employees is a subquery. Only its leading BDCODCOL gets the CONT prefix
    // in the expected text; the column inside the subquery keeps its own alias T. The temporary
    // table holds employee 3 alone, so one of the two accepted convocations remains.
    const std::string wMulti = "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')";
    // Each case gives the company filter, the employee filter, the text they must add and the
    // number of rows. The lower-case bdcodemp of the second case has to come out as CONT.BDCODEMP,
    // so the filter's column is recognised whatever its case.
    for (const Caso& c : std::vector<Caso>{
             {"", "", "", 2},
             {"bdcodemp = 1", "", " and CONT.BDCODEMP = 1", 2},
             {"BDCODEMP = 1", "BDCODCOL = 4", " and CONT.BDCODEMP = 1 and CONT.BDCODCOL = 4", 1},
             {"", "BDCODCOL = 4", "", 2},   // no employee filter without a company
             {"BDCODEMP = 1", wMulti, " and CONT.BDCODEMP = 1 and CONT." + wMulti, 1}}) {
        SCOPED_TRACE(c.Emp + " / " + c.Col);
        // The period test is an overlap: the convocation starts no later than the last day and
        // ends no earlier than the first. One that only touches the month is therefore included.
        // Dates are written as mm/dd/yyyy literals.
        EXPECT_EQ(TKRH_EMP_TINTERMITENTEMGR::GetSQLCalculo(c.Emp, c.Col, ini, fim),
                  std::string(kAceitas) + " and CONT.BDDATAINISERVTI <= '03/31/2024' and CONT.BDDATAFIMSERVTI >= "
                  "'03/01/2024'" + c.Sufixo);
        // The same filters are then run on the schema, since a text can match the expected one and
        // still not be valid there.
        m->Select_Calculo(c.Emp, c.Col, ini, fim);
        EXPECT_EQ(m->RecordCount(), c.Linhas);
    }
    m->Select_Calculo("BDCODEMP = 1", "", ini, fim, 1);
    EXPECT_EQ(m->RecordCount(), 2);   // contract 1 of employees 3 and 4

    // Work days: one row per day and interval, then each convocation's own schedule.
    std::unique_ptr<TKRH_EMP_TINTERMITENTE_QHDIASMGR> d(TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgrFirst0(nullptr, false));
    const std::string wSQL = TKRH_EMP_TINTERMITENTE_QHDIASMGR::GetSQLCalculo("BDCODEMP = 1", wMulti, ini, fim, 0);
    // The period and the filters have to stand in both halves of the union. If one half lacked
    // them, it would bring in schedules of other employees or months.
    const std::string wCond = " and CONT.BDDATAINISERVTI <= '03/31/2024' and CONT.BDDATAFIMSERVTI >= '03/01/2024' and "
                              "CONT.BDCODEMP = 1 and CONT." + wMulti;
    // The first half joins the work days to the hours of each day's schedule, and the second gives
    // the convocation's own schedule with a null day. The cast gives that null the DATE type of
    // the column it is united with.
    EXPECT_EQ(wSQL,
              "select DIAS.BDCODEMP, DIAS.BDCODCOL, DIAS.BDCODCONTTI, DIAS.BDDATADTI, DIAS.BDCODQHH, HORA.BDCODQHHS, "
              "HORA.BDQHHSENT, HORA.BDQHHSSAI from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TINTERMITENTE_ACEI ACEITE on "
              "(ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = "
              "CONT.BDCODCONTTI) join KRH_EMP_TINTERMITENTE_QHDIAS DIAS on (DIAS.BDCODEMP = CONT.BDCODEMP and "
              "DIAS.BDCODCOL = CONT.BDCODCOL and DIAS.BDCODCONTTI = CONT.BDCODCONTTI) join KRH_BASE_TQH_HORAS HORA on "
              "(HORA.BDCODQHH = DIAS.BDCODQHH) where COALESCE(ACEITE.BDSTATUSACEITETI, 0) = 2" + wCond +
                  " union all select CONT.BDCODEMP, CONT.BDCODCOL, CONT.BDCODCONTTI, CAST(null AS DATE) BDDATADTI, "
                  "CONT.BDCODQHH, HORA.BDCODQHHS, HORA.BDQHHSENT, HORA.BDQHHSSAI from KRH_EMP_TINTERMITENTE CONT join "
                  "KRH_EMP_TINTERMITENTE_ACEI ACEITE on (ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = "
                  "CONT.BDCODCOL and ACEITE.BDCODCONTTI = CONT.BDCODCONTTI) join KRH_BASE_TQH_HORAS HORA on "
                  "(HORA.BDCODQHH = CONT.BDCODQHH) where COALESCE(ACEITE.BDSTATUSACEITETI, 0) = 2" + wCond);
    d->Select_Calculo("BDCODEMP = 1", wMulti, ini, fim);
    // Employee 3, contract 1: the day 05/03 with three intervals, then its own one-interval schedule.
    ASSERT_EQ(d->RecordCount(), 4);
    // The text checked above has no order by, and the row without a day comes from the second half
    // of the union, yet it has to be read first. Code that looks for the convocation's own
    // schedule at the top depends on this order.
    d->First();
    EXPECT_EQ(d->FieldByName("BDDATADTI").IsNull(), true);
    d->Next();
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", d->FieldByName("BDDATADTI").AsDateTime()), "05/03/2024");
    d->Select_Calculo("BDCODEMP = 1", "", ini, fim);
    EXPECT_EQ(d->RecordCount(), 4 + 3);   // employee 4: its own three-interval schedule
}

// Runs each screen selector against one set of rows and compares both the last statement sent and
// the number of rows. The set mixes an ordinary convocation, one kept for a leave, a later one, a
// termination row numbered 999999 and one of another employee, so each condition has a row to
// leave out.
TEST_F(IntermitenteTest, ScreenSelectorsAndMaxContract) {
    // The reference month is a global that outlives the test, so each test that relies on it sets
    // it first.
    WP_REFERENCIA = 202403;
    Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
            Conv(3, 1, "2024-03-04", "2024-03-08", "FALSE"), Aceite(3, 1, 2),
            Conv(3, 2, "2024-03-01", "2024-03-31", "TRUE"), Aceite(3, 2, 2),
            Conv(3, 7, "2024-04-01", "2024-04-05", "FALSE"),
            Conv(3, 999999, "2024-04-01", "2024-04-05", "FALSE"),
            "update KRH_EMP_TINTERMITENTE set BDAPENASRESCISAO = 'TRUE' where BDCODCONTTI = 999999",
            Conv(4, 4, "2024-02-01", "2024-02-10", "FALSE")});
    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> m(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, false));
    // Faz holds the selector call unrun, so that the loop can execute it inside Observa and catch
    // its statement. The lambdas share the manager m, and RecordCount after the call is that of
    // the selector just run.
    struct Caso {
        std::function<void()> Faz;
        std::string Texto;
        int Linhas;
    };
    // The consultation list leaves out termination rows and rows kept for a leave. For employee 3
    // that leaves contracts 1 and 7; without the company filter contract 4 of employee 4 joins
    // them, which makes 3.
    const std::string wCons =
        "select CONT.*, EMPR.BDNOMEMP, COL.BDNOMCOL, CID.BDNOMCID, UF.BDSIGLAUF, QH.BDDESQHH, ACEITE.BDSTATUSACEITETI "
        "from KRH_EMP_TINTERMITENTE CONT left outer join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = CONT.BDCODEMP) left "
        "outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = CONT.BDCODEMP and COL.BDCODCOL = CONT.BDCODCOL) left "
        "outer join TCIDADE CID on (CID.BDCODCID = CONT.BDCODCID) left outer join TUF UF on (UF.BDCODUF = "
        "CID.BDCODUF) left outer join KRH_BASE_TQH_HORARIO QH on (QH.BDCODQHH = CONT.BDCODQHH) left outer join "
        "KRH_EMP_TINTERMITENTE_ACEI ACEITE on (ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL "
        "and ACEITE.BDCODCONTTI = CONT.BDCODCONTTI) where upper(coalesce(CONT.BDAPENASRESCISAO, 'FALSE')) <> 'TRUE' "
        "and       upper(coalesce(CONT.BDLANCSITUACAO, 'FALSE')) <> 'TRUE' ";
    const std::string wLanc =
        "select CONT.* from KRH_EMP_TINTERMITENTE CONT left outer join KRH_EMP_TINTERMITENTE_ACEI ACEITE on "
        "(ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = "
        "CONT.BDCODCONTTI) ";
    // Row counts follow from the dates. The edit selector for March takes contracts 1 and 2, as it
    // leaves out termination rows but not those of leaves. The entry selector with its last flag
    // set takes whatever starts on or after 1 March, whether accepted or not: contracts 1, 2, 7
    // and 999999 of employee 3, but not the February one of employee 4.
    for (const Caso& c : std::vector<Caso>{
             {[&] { m->Select_Consulta(1, 3); }, wCons + " and CONT.BDCODEMP = 1 and CONT.BDCODCOL = 3", 2},
             {[&] { m->Select_Consulta(0, 3); }, wCons, 3},
             {[&] { m->Select_Calc_Ind_Rescisao(1, 3, 202403); },
              "select * from KRH_EMP_TINTERMITENTE where BDCODEMP = 1 and BDCODCOL = 3 and "
              "upper(coalesce(BDAPENASRESCISAO, 'FALSE')) = 'TRUE' ",
              1},
             {[&] { m->Select_Edit(1, 3, 0, 202403); },
              "select * from KRH_EMP_TINTERMITENTE where BDCODEMP = 1 and BDCODCOL = 3 and "
              "upper(coalesce(BDAPENASRESCISAO, 'FALSE')) <> 'TRUE'  and BDDATAINISERVTI <= '03/31/2024' and "
              "BDDATAFIMSERVTI >= '03/01/2024'",
              2},
             {[&] { m->Select_Edit(1, 3, 7, 0); },
              "select * from KRH_EMP_TINTERMITENTE where BDCODEMP = 1 and BDCODCOL = 3 and "
              "upper(coalesce(BDAPENASRESCISAO, 'FALSE')) <> 'TRUE'  and BDCODCONTTI = 7",
              1},
             {[&] { m->Select_LancamentoConvocacao(1, 3, 202403, true, false); },
              wLanc + "where CONT.BDDATAINISERVTI <= '03/31/2024' and CONT.BDDATAFIMSERVTI >= '03/01/2024' and "
                      "COALESCE(ACEITE.BDSTATUSACEITETI, 0) = 2  and CONT.BDCODEMP = 1 and CONT.BDCODCOL = 3",
              2},
             {[&] { m->Select_LancamentoConvocacao(1, 0, 202403, false, true); },
              wLanc + "where CONT.BDDATAINISERVTI >= '03/01/2024' and CONT.BDCODEMP = 1", 4},
             {[&] { m->Select_MaxContrato(1, 3); },
              " SELECT \n     X.BDCODEMP, X.BDCODCOL, X.BDCODCONTTI, \n     X.BDCODCONTESOCIAL \n FROM "
              "KRH_EMP_TINTERMITENTE X \n WHERE \n     X.BDCODEMP    = 1 AND \n     X.BDCODCOL    = 3 AND \n     "
              "X.BDCODCONTTI = (SELECT \n                          MAX(Y.BDCODCONTTI) BDCODCONTTI \n"
              "                      FROM KRH_EMP_TINTERMITENTE Y \n                      WHERE \n"
              "                          Y.BDCODEMP    = X.BDCODEMP AND \n"
              "                          Y.BDCODCOL    = X.BDCODCOL AND \n"
              "                          Y.BDCODCONTTI < 999999    ) ",
              1},
         }) {
        const std::vector<std::string> w = Observa(c.Faz);
        SCOPED_TRACE(c.Texto);
        // back() on an empty vector is undefined, so the case stops here if the selector sent
        // nothing.
        ASSERT_FALSE(w.empty());
        // Only the last statement is compared, so a manager may run others before its own select
        // without breaking the test.
        EXPECT_EQ(w.back(), c.Texto);
        EXPECT_EQ(m->RecordCount(), c.Linhas);
    }
    m->Select_MaxContrato(1, 3);
    EXPECT_EQ(m->GetCODCONTTI(), 7);   // 999999 is never the highest
    // Without an employee the highest number is still taken per employee, because the inner select
    // is tied to the outer row: 7 for employee 3 and 4 for employee 4.
    m->Select_MaxContrato(1, 0);
    EXPECT_EQ(m->RecordCount(), 2);    // one row per employee
}

// The category rows are dated by month. Employee 3's row of 202401 still holds in the reference
// month 202403, while employee 5's row of 202404 does not hold yet. Employee 4 differs from
// employee 3 only in the eSocial category.
TEST_F(IntermitenteTest, IntermittentTestsAndIntegratedEvent) {
    WP_REFERENCIA = 202403;
    Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
            "delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRH_ESOCIAL_TARQUIVO",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 3, 202401, 4, 111)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 4, 202401, 4, 110)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 5, 202404, 4, 111)",
            Conv(3, 1, "2024-03-04", "2024-03-08", "FALSE"), Aceite(3, 1, 2),
            Conv(3, 2, "2024-04-04", "2024-04-08", "FALSE"),
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDCHAVE) "
            "values (1, 1, 3, 45, 2, 'S2260_11')"});
    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> m(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, false));
    EXPECT_TRUE(m->IsIntermitente(1, 3));
    EXPECT_FALSE(m->IsIntermitente(1, 4));   // eSocial category 110
    EXPECT_FALSE(m->IsIntermitente(1, 5));   // from April on only
    m->SetCompentencia(202403);
    // With contract 0 any convocation of the month will do, and contract 1 is accepted in March.
    // April has only contract 2, which has no answer row, so the same call for 202404 gives false.
    EXPECT_TRUE(m->GetVerificaCalculoIntermitente(1, 3, 0, 202403));
    EXPECT_FALSE(m->GetVerificaCalculoIntermitente(1, 3, 0, 202404));   // not accepted
    // Naming contract 2 must not fall back on the accepted contract 1 of the same month.
    EXPECT_FALSE(m->GetVerificaCalculoIntermitente(1, 3, 2, 202403));
    // For an employee who is not intermittent the answer is true although there is no convocation
    // at all, so the check never holds back an ordinary payroll.
    EXPECT_TRUE(m->GetVerificaCalculoIntermitente(1, 4, 0, 202404));    // not intermittent
    // Contract 1 must not match the key of contract 11; contract 11 does.
    EXPECT_FALSE(m->GetExisteEventoIntegradoParaContrato(1, 3, 1));
    EXPECT_TRUE(m->GetExisteEventoIntegradoParaContrato(1, 3, 11));
    // With both keys stored, contract 1 is found through its own key. Together with the checks
    // above this shows that the whole number after the underscore is compared and not just its
    // first digit.
    Script({"insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDCHAVE) "
            "values (2, 1, 3, 45, 2, 'S2260_1')"});
    EXPECT_TRUE(m->GetExisteEventoIntegradoParaContrato(1, 3, 1));
}

// Compares the texts of the three reports first, then runs them on one small payroll.
TEST_F(IntermitenteTest, ReportTexts) {
    WP_REFERENCIA = 202403;
    // The arguments of this receipt go into the call as they are, so the caller writes null or the
    // quotes itself; true and false become 1 and 0. The filter on active employees is a join
    // passed as a string, which is why the quotes around its March dates are doubled. Those dates
    // come from the reference month set above.
    const std::string r = TKRH_EMP_TINTERMITENTEMGR::GetSQLReciboIntermitente(
        "1", "3", "null", "''", "''", true, tcSomenteAtivos, "null", "null", "null", "null", "null", "0", false, true,
        "null", "null");
    EXPECT_EQ(r, "select * from KRH_SP_REL_RECIBO_INT(1, 3, null,'', '', 1, ' join SP_SOMENTE_ATIVOS(''03/01/2024'', "
                 "''03/31/2024'')  x on (x.BDCODEMP = CALC.BDCODEMP and x.BDCODCOL = CALC.BDCODCOL) ', null, null, "
                 "null, null, null, 0, 0, 1, null, null)");
    // Here the builder does the quoting: the list 3,4 becomes '3,4', a single code such as 1 stays
    // bare, and both an empty string and the word Null become Null. The result ends with a line
    // break, which is part of the compared text.
    EXPECT_EQ(TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitente(nullptr, "1", "Null", "Null", "3,4", "", "03/01/2024",
                                                                    "03/31/2024", "", "", false),
              "SELECT * from SP_CONS_CALC_INTERMITENTE(1, Null, Null, '3,4', Null, '03/01/2024', '03/31/2024', 0)\r\n");
    // The complementary report follows the same rules for its arguments, with the list now in the
    // company position and the final true written as 1.
    EXPECT_EQ(TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitenteComp(nullptr, "Null", "1,2", "3", "Null", "2",
                                                                        "Null", "Null", "04/01/2024", "04/30/2024", "",
                                                                        "", true),
              "SELECT * from SP_CONS_CALC_INTERMITENTE_COMP(Null, '1,2', 3, Null, 2, Null, Null, '04/01/2024', "
              "'04/30/2024', 1)\r\n");
    // A quote in a list stays inside its literal.
    EXPECT_NE(TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitente(nullptr, "1", "1') --", "Null", "Null", "", "Null",
                                                                    "Null", "", "", false)
                  .find("'1'') --'"),
              std::string::npos);

    // The texts run: a payroll of contract 1 with one pay item.
    Script(test::VerbasNoCatalogo({1}));
    // The convocation lies in March while its payments fall in April: the normal one on 05/04 and
    // the complementary one on 20/04. The two reports below are therefore asked for different
    // months.
    Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRHF_EMP_TFOLHAINT", "delete from KRHF_EMP_TVERBAINT",
            Conv(3, 1, "2024-03-04", "2024-03-08", "FALSE"),
            "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDCODCONTTI) values "
            "(1, 3, 202403, '2024-04-05', 1)",
            "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 3, 202403, 1, 40, 400)",
            "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 3, 202403, "
            "'2024-04-20')"});
    TSQLMGRDoPool q;
    // Asked for March, the report finds the payroll of the convocation of 4 to 8 March, although
    // it was paid in April. The employee list 3,4 shows that the quoted list is accepted by the
    // procedure too.
    q->CommandText(TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitente(nullptr, "1", "Null", "Null", "3,4", "",
                                                                          "03/01/2024", "03/31/2024", "", "", false),
                   0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDCODCONTTI").AsInteger(), 1);
    // Asked for April, the month of the complementary payment.
    q->CommandText(TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitenteComp(
                       nullptr, "1", "Null", "3", "Null", "", "Null", "Null", "04/01/2024", "04/30/2024", "", "", true),
                   0);
    EXPECT_EQ(q->RecordCount(), 1);
    // The dates carry their own quotes here because this builder inserts its arguments unchanged.
    // With all employees selected there is no situation join to restrict the rows.
    q->CommandText(TKRH_EMP_TINTERMITENTEMGR::GetSQLReciboIntermitente(
                       "1", "null", "null", "'03/01/2024'", "'03/31/2024'", true, tcTodosFuncionarios, "null", "null",
                       "null", "null", "null", "0", false, false, "null", "null"),
                   0);
    EXPECT_EQ(q->RecordCount(), 1);
    // A join that is not the situation filter's is refused by the procedure.
    EXPECT_THROW(q->CommandText("select * from KRH_SP_REL_RECIBO_INT(1, null, null, null, null, 1, ' join "
                                "KRH_EMP_TCOLCON x on (1 = 1) union select', null, null, null, null, null, 0, 0, 0, "
                                "null, null)",
                                0),
                 Exception);
}

// ---------------------------------------------------------------- acceptances and work days

TEST_F(IntermitenteTest, AcceptancesAndWorkDays) {
    // Both employees have a convocation numbered 1, so a filter that missed the employee code
    // would return two rows instead of one.
    WP_REFERENCIA = 202403;
    Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
            "delete from KRH_EMP_TINTERMITENTE_QHDIAS", Conv(3, 1, "2024-03-01", "2024-03-08", "FALSE"),
            Aceite(3, 1, 2), Conv(4, 1, "2024-03-01", "2024-03-08", "FALSE"), Aceite(4, 1, 0)});
    std::unique_ptr<TKRH_EMP_TINTERMITENTE_ACEIMGR> a(TKRH_EMP_TINTERMITENTE_ACEIMGR::CreateMgr(nullptr, false));
    const std::string wAcei =
        "select ACEITE.*, EMPR.BDNOMEMP, COL.BDNOMCOL, CONT.BDDESCCONTRATOTI from KRH_EMP_TINTERMITENTE_ACEI ACEITE "
        "left outer join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = ACEITE.BDCODEMP) left outer join "
        "VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = ACEITE.BDCODEMP and COL.BDCODCOL = ACEITE.BDCODCOL) left "
        "outer join KRH_EMP_TINTERMITENTE CONT on (CONT.BDCODEMP = ACEITE.BDCODEMP and CONT.BDCODCOL = "
        "ACEITE.BDCODCOL and CONT.BDCODCONTTI = ACEITE.BDCODCONTTI) ";
    EXPECT_EQ(Observa([&] { a->Select_Consulta(1, 3, 1); }).back(),
              wAcei + " where ACEITE.BDCODEMP = 1 and ACEITE.BDCODCOL = 3 and ACEITE.BDCODCONTTI = 1");
    EXPECT_EQ(a->RecordCount(), 1);
    // Company 0 switches off the whole where clause, the employee and contract included, so both
    // answers are returned.
    EXPECT_EQ(Observa([&] { a->Select_Consulta(0, 3, 1); }).back(), wAcei);
    EXPECT_EQ(a->RecordCount(), 2);
    a->Select_Edit(1, 4, 1, 0);
    EXPECT_EQ(a->GetSTATUSACEITETI(), 0);

    // The second argument is true in the two places where these tests have a manager write rows,
    // and false where it only reads.
    std::unique_ptr<TKRH_EMP_TINTERMITENTE_QHDIASMGR> d(TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgr(nullptr, true));
    // The start day itself is not written; the same start and end writes nothing and runs nothing.
    d->IncluiHorarioPeriodo(1, 3, 1, 1, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 5));
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_QHDIAS where BDCODCOL = 3"), 4);
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_QHDIAS where BDDATADTI = '2024-03-01'"), 0);
    d->IncluiHorarioPeriodo(1, 3, 1, 1, EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 5));
    // An unset start date writes nothing either; the count below stays at 4 although the end date
    // was moved on to the 9th.
    d->IncluiHorarioPeriodo(1, 3, 1, 1, TDateTime(), EncodeDate(2024, 3, 9));
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_QHDIAS where BDCODCOL = 3"), 4);
    // Start 3 and end 4 cover only the 4th, which already has a row. That row takes schedule 3 and
    // no second one is added, so running a period again is how a day's schedule is changed.
    d->IncluiHorarioPeriodo(1, 3, 1, 3, EncodeDate(2024, 3, 3), EncodeDate(2024, 3, 4));   // a second run updates
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_QHDIAS where BDCODCOL = 3"), 4);
    EXPECT_EQ(Valor("select BDCODQHH N from KRH_EMP_TINTERMITENTE_QHDIAS where BDDATADTI = '2024-03-04'"), 3);

    d->Select_Edit(1, 3, 1, EncodeDate(2024, 3, 4));
    EXPECT_EQ(d->RecordCount(), 1);
    // An unset date means no filter on the day, so the four days of the contract come back.
    d->Select_Edit(1, 3, 1, TDateTime());
    EXPECT_EQ(d->RecordCount(), 4);
    EXPECT_EQ(Observa([&] { d->Select_Envi_KalvoSocial(1, 3, 1); }).back(),
              "select * from KRH_EMP_TINTERMITENTE_QHDIAS where BDCODEMP = 1 and BDCODCOL = 3 and BDCODCONTTI = 1");
    d->Select_Consulta(1, 3, 1);
    // This reads the first row, the 2nd of March, which still has schedule 1. Only the 4th was
    // changed to the schedule with three intervals.
    EXPECT_EQ(d->FieldByName("BDDESQHH").AsString(), "Um intervalo");
}

// The grid has no fixed columns: the number of entry and exit pairs depends on the work days
// found, so the tests ask for the presence of a field as well as for its value.
TEST_F(IntermitenteTest, DayGridWithTotals) {
    Script({"delete from KRH_EMP_TINTERMITENTE_QHDIAS", "delete from KRH_EMP_TINTERMITENTE",
            Conv(5, 1, "2024-03-01", "2024-03-31", "FALSE"), Conv(5, 2, "2024-03-01", "2024-03-31", "FALSE"),
            Conv(5, 3, "2024-03-01", "2024-03-31", "FALSE")});
    // The day is an offset from the 10th: Dia(1, 2, 3) gives contract 1 schedule 3 on 12/03.
    // Company 1 and employee 5 are fixed.
    auto Dia = [](int c, int dia, int qhh) {
        return "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
               "values (1, 5, " + IntToStr(c) + ", '2024-03-" + IntToStr(10 + dia) + "', " + IntToStr(qhh) + ")";
    };
    Script({Dia(1, 1, 1), Dia(1, 2, 3), Dia(1, 3, 5), Dia(2, 1, 9)});
    std::unique_ptr<TKRH_EMP_TINTERMITENTE_QHDIASMGR> d(TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgr(nullptr, false));

    // No work days: an empty grid, no totals row.
    d->Select_ConsultaGridLancamentos(1, 5, 3, false);
    EXPECT_EQ(d->RecordCount(), 0);
    EXPECT_FALSE(d->TemCampo("BDQHHSENT1"));

    // 1, 3 and 5 intervals: five column pairs; each day's hours, then the totals row.
    d->Select_ConsultaGridLancamentos(1, 5, 1, false);
    ASSERT_EQ(d->RecordCount(), 4);
    EXPECT_TRUE(d->TemCampo("BDQHHSSAI5"));
    EXPECT_FALSE(d->TemCampo("BDQHHSENT6"));
    struct Linha {
        int Tag;
        std::string Horas;
        bool Sai2Nula;
    };
    // Schedule 1 gives 4 hours, schedule 3 gives 3 times 1 hour and schedule 5 gives 5 times 30
    // minutes, so the total is 4:00 + 3:00 + 2:30 = 9:30. The totals row is the one with tag 99.
    // The second exit is null on the one-interval day and on the totals row.
    const std::vector<Linha> wEsperado = {{0, "04:00", true}, {0, "03:00", false}, {0, "02:30", false}, {99, "09:30", true}};
    int i = 0;
    // The check for exactly 4 rows above keeps i within the expected list.
    for (d->First(); !d->Eof(); d->Next(), ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d->FieldByName("BDTAG").AsInteger(), wEsperado[i].Tag);
        EXPECT_EQ(d->FieldByName("BDQTDHORAS").AsString(), wEsperado[i].Horas);
        EXPECT_EQ(d->FieldByName("BDQHHSSAI2").IsNull(), wEsperado[i].Sai2Nula);
    }
    // The night flag reaches the sum: 22:00 to 05:00 is 7 clock hours, 8 reduced ones.
    d->Select_ConsultaGridLancamentos(1, 5, 2, false);
    EXPECT_EQ(d->FieldByName("BDQTDHORAS").AsString(), "07:00");
    d->Select_ConsultaGridLancamentos(1, 5, 2, true);
    EXPECT_EQ(d->FieldByName("BDQTDHORAS").AsString(), "08:00");

    // The four-interval grid leaves the fifth out.
    d->Select_ConsultaGridLanc(1, 5, 1);
    ASSERT_EQ(d->RecordCount(), 3);
    // The last row is 13/03 with schedule 5, the only day here that fills a fourth pair.
    d->Last();
    EXPECT_EQ(d->FieldByName("BDQHHSENT4").IsNull(), false);
    EXPECT_FALSE(d->TemCampo("BDQHHSENT5"));
}

// ---------------------------------------------------------------- convocations from leaves

class IntermitenteSituacaoTest : public IntermitenteTest {
protected:
    // Runs before each test and clears everything the manager writes or reads here, because new
    // contract numbers follow from the highest one present. A row left by another test would shift
    // the expected 6 and 7.
    void SetUp() override {
        Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
                "delete from KRH_EMP_TINTERMITENTE_QHDIAS", "delete from KRH_EMP_TSITCOL",
                "delete from KRHF_BASE_TEMPCALC", "delete from TFERIADOS", "delete from KRHF_EMP_TFOLHAINT",
                "delete from KRHF_EMP_TFOLHATOMINT",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (1, 202301, 0)",
                // Employee 6: on leave from 10 March to 20 May, with the March convocation and an own
                // convocation from 1 April.
                "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT) values "
                "(1, 6, '2024-03-10', '2024-03-10', '2024-05-20')",
                Conv(6, 1, "2024-03-10", "2024-03-31", "TRUE"), Aceite(6, 1, 2),
                Conv(6, 5, "2024-04-01", "2024-04-12", "FALSE"), Aceite(6, 5, 2),
                // Employee 7: a leave alone creates nothing.
                "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT) values "
                "(1, 7, '2024-03-10', '2024-03-10')"});
    }
    // GoogleTest builds a new fixture object for each test, so each test has its own manager,
    // created before SetUp fills the tables.
    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> M{TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, true)};
    // Gives start and end of a contract of employee 6 as one text. For a contract that doesn't
    // exist the result is just "-", so a missing row fails the comparison.
    static std::string Periodo(int c) {
        return Data("select BDDATAINISERVTI D from KRH_EMP_TINTERMITENTE where BDCODCOL = 6 and BDCODCONTTI = " +
                    IntToStr(c)) + "-" +
               Data("select BDDATAFIMSERVTI D from KRH_EMP_TINTERMITENTE where BDCODCOL = 6 and BDCODCONTTI = " +
                    IntToStr(c));
    }
};

TEST_F(IntermitenteSituacaoTest, MarchToMayEachMonthTwice) {
    // The new row continues contract 1 but is numbered after the highest contract of the employee,
    // the ordinary number 5, hence 6. The call returns the contract number that serves the month.
    const std::vector<std::string> w = Observa([&] { EXPECT_EQ(M->GerenciaContratosNaReferencia("BDCODEMP = 1", "", 202404), 6); });
    // The statement is looked for among all those run, since the inserts of the new convocation
    // and of its acceptance may follow it. Leaves are chosen by month as a number: 202403 <=
    // 202404 <= 202405 holds for the leave of 10 March to 20 May, and a leave without an end
    // passes as well.
    EXPECT_NE(std::find(w.begin(), w.end(),
                        "select I.BDCODEMP, I.BDCODCOL, S.BDDATAINISEFIP, S.BDDATAFIMSIT, EMP.BDPAGEMP, I.BDCODCONTTI, "
                        "I.BDDATAINISERVTI, I.BDDATAFIMSERVTI from KRH_EMP_TINTERMITENTE I join(select * from "
                        "KRH_EMP_TSITCOL      where (select cast(BDDATA as integer)             from "
                        "SP_PARSE_DATE(BDDATAINISEFIP, 'YYYYMM')) <= 202404 and            (((select cast(BDDATA as "
                        "integer)               from SP_PARSE_DATE(BDDATAFIMSIT, 'YYYYMM')) >= 202404) or "
                        "(BDDATAFIMSIT is null))  and BDCODEMP = 1           ) S on (S.BDCODEMP = I.BDCODEMP and "
                        "S.BDCODCOL = I.BDCODCOL) left outer join VW_KRHF_BASE_TEMPCALC EMP on (EMP.BDCODEMP = "
                        "I.BDCODEMP) where I.BDLANCSITUACAO = 'TRUE'  and I.BDCODEMP = 1     and ((S.BDDATAINISEFIP "
                        ">= BDDATAINISERVTI and S.BDDATAINISEFIP <= BDDATAFIMSERVTI) or (S.BDDATAINISEFIP <= "
                        "BDDATAINISERVTI)) order by BDCODEMP, BDCODCOL, I.BDCODCONTTI "),
              w.end());
    // The leave covers all of April, so the convocation gets the whole month, not the tenth day on
    // which the leave began.
    EXPECT_EQ(Periodo(6), "01/04/2024-30/04/2024");
    EXPECT_EQ(Periodo(5), "01/04/2024-12/04/2024");   // the own convocation is untouched
    // The generated convocation is written together with an answer of status 2; without it the
    // calculation selectors would pass it over.
    EXPECT_EQ(Valor("select BDSTATUSACEITETI N from KRH_EMP_TINTERMITENTE_ACEI where BDCODCOL = 6 and BDCODCONTTI = 6"), 2);
    // Running the month again finds contract 6 and returns it, so the call can be repeated before
    // each calculation without making duplicates.
    EXPECT_EQ(M->GerenciaContratosNaReferencia("BDCODEMP = 1", "", 202404), 6);   // nothing new
    EXPECT_EQ(M->GerenciaContratosNaReferencia("BDCODEMP = 1", "BDCODCOL = 6", 202405), 7);
    // Empty filters mean all companies and employees, and May is already there, so the result is
    // the same 7.
    EXPECT_EQ(M->GerenciaContratosNaReferencia("", "", 202405), 7);
    // In the leave's last month the convocation ends with the leave, on the 20th, and not at the
    // end of the month.
    EXPECT_EQ(Periodo(7), "01/05/2024-20/05/2024");
    // The four rows are the March one, the ordinary one and those generated for April and May, in
    // spite of the repeated calls.
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE where BDCODCOL = 6"), 4);
    // Employee 7 has a leave in force but no convocation marked as coming from one. The query
    // starts from such a row, so there is nothing to continue.
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE where BDCODCOL = 7"), 0);
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_ACEI where BDCODCOL = 6"), 4);
    // The generated rows stay out of the consultation list.
    M->Select_Consulta(1, 6);
    EXPECT_EQ(M->RecordCount(), 1);
}

TEST_F(IntermitenteSituacaoTest, LeaveEndingInTheMonthMovesTheEnd) {
    // Contract 1 is stretched to the end of April and contract 2 takes the whole of May, eleven
    // days longer than the leave. The call thus meets a row for the month that has to be
    // shortened.
    Script({Conv(6, 2, "2024-05-01", "2024-05-31", "TRUE"), Aceite(6, 2, 2),
            "update KRH_EMP_TINTERMITENTE set BDDATAFIMSERVTI = '2024-04-30' where BDCODCOL = 6 and BDCODCONTTI = 1"});
    // April's row is generated from the last row (contract 2); May's exists and takes the leave's end.
    EXPECT_EQ(M->GerenciaContratosNaReferencia("", "", 202405), 2);
    EXPECT_EQ(Periodo(2), "01/05/2024-20/05/2024");
}

// Checks the two payment rules first on the function alone, then on the date stored in a generated
// convocation.
TEST_F(IntermitenteSituacaoTest, PaymentDates) {
    // Rule 0: the fifth working day of the next month (Saturdays count), past a holiday.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", TKRH_EMP_TINTERMITENTEMGR::DataPagamentoSituacao(1, 0, 202403)), "05/04/2024");
    Script({"insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '2024-04-02', 'Feriado')",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (2, '2024-03-29', 'Paixão')"});
    // With the 2nd a holiday the count is 1, 3, 4, 5 and 6 April, and it ends on a Saturday.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", TKRH_EMP_TINTERMITENTEMGR::DataPagamentoSituacao(1, 0, 202403)), "06/04/2024");
    // A payment rule: the last working day of the month (31/03/2024 is a Sunday, 29/03 a holiday).
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", TKRH_EMP_TINTERMITENTEMGR::DataPagamentoSituacao(1, 1, 202403)), "28/03/2024");
    // The rule is read from the company's row when a month is generated, so it is changed before
    // the call for April. 30/04/2024 is a Tuesday and is kept as it is.
    Script({"update KRHF_BASE_TEMPCALC set BDPAGEMP = 1"});
    M->GerenciaContratosNaReferencia("", "", 202404);
    EXPECT_EQ(Data("select BDDATAPAGTI D from KRH_EMP_TINTERMITENTE where BDCODCOL = 6 and BDCODCONTTI = 6"),
              "30/04/2024");
    Script({"update KRHF_BASE_TEMPCALC set BDPAGEMP = 0"});
    // Back under rule 0, May is paid in June: Saturday the 1st, then the 3rd, 4th, 5th and 6th
    // after the Sunday.
    M->GerenciaContratosNaReferencia("", "", 202405);
    EXPECT_EQ(Data("select BDDATAPAGTI D from KRH_EMP_TINTERMITENTE where BDCODCOL = 6 and BDCODCONTTI = 7"),
              "06/06/2024");   // Saturday the 1st counts
}

// Generates April and May, attaches a result to each, deletes them from April on and generates
// April again.
TEST_F(IntermitenteSituacaoTest, DeleteWithPayrollThenRegenerate) {
    M->GerenciaContratosNaReferencia("", "", 202404);
    M->GerenciaContratosNaReferencia("", "", 202405);
    // Contract 6 has an ordinary payroll and a work day, while contract 7 has a result only in the
    // service-taker table. The checks below thus tell the two sources apart.
    Script({"insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDCODCONTTI) values "
            "(1, 6, 202404, '2024-05-07', 6)",
            "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODCONTTI) values "
            "(1, 6, 202405, 1, 7)",
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 6, 6, '2024-04-02', 1)"});
    EXPECT_TRUE(M->TemFolha(1, 6, 6));
    // TemFolha leaves the manager on the row it found, so this has to be read before the next
    // call. The date is that of the payroll, 07/05; the fifth working day of May, which rule 0
    // would give, is the 6th.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", M->FieldByName("BDDATAPAGTI").AsDateTime()), "07/05/2024");
    EXPECT_TRUE(M->TemFolha(1, 6, 7));   // paid split by service taker: its month's relation has it too
    EXPECT_FALSE(M->TemFolha(1, 6, 8));
    // This asks by month instead of contract number. March gives false below because its
    // convocation exists but has no payroll.
    EXPECT_TRUE(M->TemFolhaSituacaoNaCompetencia(1, 6, 202404));
    EXPECT_TRUE(M->TemFolhaSituacaoNaCompetencia(1, 6, 202405));   // through the service-taker results
    EXPECT_FALSE(M->TemFolhaSituacaoNaCompetencia(1, 6, 202403));
    // An unset end leaves the period open. It starts in the middle of contract 6, so a convocation
    // need not lie wholly inside the period to be found.
    EXPECT_TRUE(M->TemFolhaNoPeriodo(1, 6, EncodeDate(2024, 4, 15), TDateTime()));
    EXPECT_FALSE(M->TemFolhaNoPeriodo(1, 6, EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31)));

    // Removes the convocations of the leave from 1 April on, with their answers, work days and
    // both kinds of payroll result. Contract 5 also starts on 1 April, but it is an ordinary one
    // and must stay.
    M->ExcluiContratoFolhaSituacao(1, 6, EncodeDate(2024, 4, 1), TDateTime());
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE where BDCODCOL = 6"), 2);   // March and the own one
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_ACEI where BDCODCOL = 6"), 2);
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_QHDIAS where BDCODCOL = 6"), 0);
    EXPECT_EQ(Valor("select count(*) N from KRHF_EMP_TFOLHAINT where BDCODCOL = 6"), 0);
    EXPECT_EQ(Valor("select count(*) N from KRHF_EMP_TFOLHATOMINT where BDCODCOL = 6"), 0);
    // The freed number is given again and its acceptance is written.
    EXPECT_EQ(M->GerenciaContratosNaReferencia("", "", 202404), 6);
    EXPECT_EQ(Valor("select count(*) N from KRH_EMP_TINTERMITENTE_ACEI where BDCODCOL = 6"), 3);
}

// ---------------------------------------------------------------- the split over allocations

TEST_F(IntermitenteTest, SplitOfAConvocationOverItsAllocations) {
    // Contract 1 covers five days. The employee changes allocation on 06/03, so 4 and 5 March fall
    // to the first one and 6 to 8 March to the second. Each part holds one work day: the 5th with
    // 4 hours and the 7th with 3.
    Script({"delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TINTERMITENTE_ACEI",
            "delete from KRH_EMP_TINTERMITENTE_QHDIAS", "delete from KRHF_EMP_TPREPFN",
            Conv(8, 1, "2024-03-04", "2024-03-08", "FALSE", 1), Aceite(8, 1, 2),
            Conv(8, 2, "2024-03-20", "2024-03-22", "FALSE", 1), Aceite(8, 2, 0),   // refused: not split
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 8, 1, '2024-03-05', 1)",
            "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH) "
            "values (1, 8, 1, '2024-03-07', 3)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDHORAENTRADA) values (1, 8, 1, 1, 10, '2024-01-01', '00:00')",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDHORAENTRADA) values (1, 8, 2, 1, 20, '2024-03-06', '00:00')"});
    TSQLMGRDoPool q;
    // The filters are passed as condition texts on the alias COLCON. The order by matters because
    // the loop below reads the rows in step with its list.
    q->CommandText("select BDCODCONTTI, BDCODTPCC, BDTEMPO, BDTEMPOFN, BDTOTHORAS, BDLANCHORAS, BDPERCFN from "
                   "KRH_SP_RATEIO_INTERMITENTE(202403, 'COLCON.BDCODEMP = 1', 'COLCON.BDCODCOL = 8') order by BDORDEM",
                   0);
    // Two allocations of one contract. A row for contract 2, which was refused, would make the
    // count larger.
    ASSERT_EQ(q->RecordCount(), 2);
    struct Linha {
        int Tpcc, Tempo;
        double Horas, Perc;
    };
    // The share follows the hours and not the days: 4 / 7 is 57.1429 % and 3 / 7 is 42.8571 %,
    // whereas the days would give 40 and 60. Rounded to four places the two still add up to 100.
    for (const Linha& l : std::vector<Linha>{{10, 2, 4, 57.1429}, {20, 3, 3, 42.8571}}) {
        SCOPED_TRACE(l.Tpcc);
        EXPECT_EQ(q->FieldByName("BDCODCONTTI").AsInteger(), 1);
        EXPECT_EQ(q->FieldByName("BDCODTPCC").AsInteger(), l.Tpcc);
        EXPECT_EQ(q->FieldByName("BDTEMPO").AsInteger(), l.Tempo);
        // BDTEMPOFN and BDTOTHORAS are totals of the whole convocation, 2 + 3 days and 4 + 3
        // hours, so they repeat on both rows, while BDTEMPO and BDLANCHORAS belong to the
        // allocation.
        EXPECT_EQ(q->FieldByName("BDTEMPOFN").AsInteger(), 5);
        EXPECT_DOUBLE_EQ(q->FieldByName("BDTOTHORAS").AsFloat(), 7);
        EXPECT_DOUBLE_EQ(q->FieldByName("BDLANCHORAS").AsFloat(), l.Horas);
        EXPECT_NEAR(q->FieldByName("BDPERCFN").AsFloat(), l.Perc, 1e-9);
        q->Next();
    }
    // A filter that is not a condition on codes is refused.
    EXPECT_THROW(q->CommandText("select * from KRH_SP_RATEIO_INTERMITENTE(202403, '1 = 1; delete from TEMPRESAS', null)", 0),
                 Exception);
}
