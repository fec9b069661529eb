// Values by date: the date rows with their salary, function and schedule (the navigation and the
// grids over one fixture), the rows read by the time engine, the latest-row copies for the web
// product, rest days on a calendar, the write of a computed salary and the deletion of dates,
// and the values over a period.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uCalendario_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uRH_COLCONDB.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "people/uRH_COLCON_DIADBMGR.h"
#include "people/uRH_COL_VINCDIADBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Runs a counting query and returns its figure. The statement must name the counted column N, as
// the result is read by that name from the row the query opens on; the callers therefore write
// "count(*) N".
int Conta(const std::string& prSQL) {
    TSQLMGRDoPool sql;
    sql->CommandText(prSQL, 0);
    return sql->FieldByName("N").AsInteger();
}

// The rows of the open result as "dd/mm/yyyy salary description" lines, sorted, for comparison.
std::vector<std::string> Linhas(TDAOFactory* prMgr, const std::string& prCampoTexto) {
    // Rewinds before reading and leaves the result at its end, so a caller that wants a particular
    // row afterwards has to move to it again. A result without rows gives an empty list, which is
    // how a case says that nothing may be found.
    std::vector<std::string> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) {
        // int() drops the cents, which is enough here because the fixture's salaries are whole
        // amounts. A null salary read this way could not be told from a salary of zero; the merge
        // test below builds its own lines for that reason.
        std::string l = FormatDateTime("dd/mm/yyyy", prMgr->FieldByName("BDDATACOL").AsDateTime()) + " " +
                        IntToStr(int(prMgr->FieldByName("BDSALBASECOL").AsFloat()));
        // With no field name the line stops at the salary. A null description adds only the
        // separating space.
        if (!prCampoTexto.empty()) l += " " + prMgr->FieldByName(prCampoTexto).AsString();
        r.push_back(l);
    }
    // Rows of one date come in no fixed order; the order of the dates is the text's.
    std::sort(r.begin(), r.end());
    // The sort is textual on dd/mm/yyyy, so 01/04/2024 comes before 15/03/2024. It also hides the
    // order the database delivered, which leaves the order by clauses checked only through the
    // statement text.
    return r;
}

// Every salary row that was in force on some day: the one the rule of the salary of a day chooses
// on the first day the row may count (its effect date, or the first day of its date's month when
// it takes effect earlier); the schedule by plan and code. Employee 1/10 of the fixture.
const std::string kInicio =
    "maxvalue(coalesce(COLCON_CALCDIA.BDDATAEFEITO, COLCON_CALCDIA.BDDATACOL), COLCON_CALCDIA.BDDATACOL - "
    "extract(day from COLCON_CALCDIA.BDDATACOL) + 1)";
// For a salary row with first day S, the row stays only if its date is the latest one up to the
// end of S's month with an effect not after S, and if it is the first by effect and then sequence,
// both descending, within that date. The 1100 row has S = 01/02/2024, looks up to 29/02/2024 and
// wins by its later effect; the 1000 row has S = 01/01/2024 and loses to 1050 by sequence. The
// text embeds kInicio, so that constant must stay defined above this one.
const std::string kEsqueleto =
    "from KRH_EMP_TCOLCON_DIA COLCON_DIA inner join (select * from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1 and "
    "BDCODCOL = 10 ) COLCON_CALCDIA on (COLCON_CALCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON_CALCDIA.BDCODCOL = "
    "COLCON_DIA.BDCODCOL and COLCON_CALCDIA.BDDATACOL = COLCON_DIA.BDDATACOL and (COLCON_CALCDIA.BDDATACOL = (select "
    "max(SALVIG.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA SALVIG where SALVIG.BDCODEMP = COLCON_CALCDIA.BDCODEMP and "
    "SALVIG.BDCODCOL = COLCON_CALCDIA.BDCODCOL and SALVIG.BDDATACOL <= dateadd(-1 day to dateadd(1 month to (cast(" +
    kInicio + " as date) - extract(day from cast(" + kInicio +
    " as date)) + 1))) and coalesce(SALVIG.BDDATAEFEITO, SALVIG.BDDATACOL) <= " + kInicio +
    ") and COLCON_CALCDIA.BDSEQCALCDIA = (select first 1 SALEF.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA SALEF "
    "where SALEF.BDCODEMP = COLCON_CALCDIA.BDCODEMP and SALEF.BDCODCOL = COLCON_CALCDIA.BDCODCOL and "
    "SALEF.BDDATACOL = COLCON_CALCDIA.BDDATACOL and coalesce(SALEF.BDDATAEFEITO, SALEF.BDDATACOL) <= " + kInicio +
    " order by coalesce(SALEF.BDDATAEFEITO, SALEF.BDDATACOL) desc, SALEF.BDSEQCALCDIA desc))) ";
// An outer join, so a date with no function and schedule row keeps its line with these columns
// null. The trailing space belongs to the text: the fragments are glued together without
// separators and compared character by character.
const std::string kVincDia =
    "left outer join KRH_EMP_TCOL_VINCDIA COLCON_VINCDIA on (COLCON_VINCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and "
    "COLCON_VINCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and COLCON_VINCDIA.BDDATACOL = COLCON_DIA.BDDATACOL) ";
// The reason hangs on the salary row, not on the date, so two salaries of one date can show
// different reasons. Outer because a salary may have none, like the 1200 of 01/04/2024.
const std::string kMotivo = "left outer join KRH_BASE_TMOTAUMSAL MOTSAL on (MOTSAL.BDCODMAS = COLCON_CALCDIA.BDCODMAS) ";
// These joins read COLCON_VINCDIA, so the fragment can only follow kVincDia in a statement. The
// schedule is matched by plan and code together: both fixture plans own a code 7, and the code
// alone would double each line, once as Quadro A and once as Quadro B.
const std::string kPlanoFuncaoQuadro =
    "left outer join KRH_BASE_TFUNCOES PLAFUC on (PLAFUC.BDCODPLAFUC = COLCON_VINCDIA.BDCODPLAFUC) "
    "left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = COLCON_VINCDIA.BDCODPLAFUC and FUC.BDCODTFUC = "
    "COLCON_VINCDIA.BDCODTFUC) "
    "left outer join KRH_BASE_TQH QH on (QH.BDCODPQUA = COLCON_VINCDIA.BDCODPQUA and QH.BDCODQH = "
    "COLCON_VINCDIA.BDCODQH) ";
// Ends without a space because its users continue it differently: the navigation adds a space and
// the from clause, the row in force adds a comma and two more columns.
const std::string kListaCadColDia =
    "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
    "MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, COLCON_VINCDIA.BDCODTFUC, "
    "FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, COLCON_CALCDIA.BDDESCSALVAR, COLCON_CALCDIA.BDDATAEFEITO";

}  // namespace

// The common data of the tests below. Employee 1/10 carries the dated history, 1/11 has only an
// admission date and starting data, and 2/900001 is the one person with contract kind 1. Codes 12
// and 99 are left out here; one test adds a row for 12, and 99 stands for somebody with no data at
// all.
class ValoresPorDataTest : public DbTest {
protected:
    // The test framework calls this once before the first test of the suite, not before each test.
    // Being static, it hides the base version instead of overriding it, hence the explicit call.
    static void SetUpTestSuite() {
        // Comes before the script, which needs whatever database the base class prepares.
        DbTest::SetUpTestSuite();
        // Employee 1/10 gets no starting row, so before 01/01/2024 there is no salary to fall back
        // on; 1/11 has a starting salary of 2100 and no dates, which makes it the case for the
        // fallbacks. The salary rows are inserted without a sequence number, and their order
        // matters: 1050 must be written after 1000 to win the tie on the same effect date.
        // Changing any amount, date or order here changes the expected results of several tests.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Dissídio')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (2, 'Promoção')",
            "insert into KRH_BASE_TFUNCOES (BDCODPLAFUC, BDNOMPLAFUC) values (1, 'Plano geral')",
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 5, 'Analista')",
            // Two plans share the schedule code 7.
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS, BDDOMINGOFA) "
            "values (1, 7, 'Quadro A', 'TRUE', 'TRUE')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (2, 7, 'Quadro B')",
            // Quadro A rests on Sunday (0); Quadro B on Saturday (6) and Sunday.
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 7, 0, null)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 7, 1, 1)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (2, 7, 0, null)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (2, 7, 6, null)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) "
            "values (1, 10, 'Ana', '2023-01-10', 0)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) "
            "values (1, 11, 'Bruno', '2023-05-02', 0)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) "
            "values (2, 900001, 'Carla', '2022-03-01', 1)",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, "
            "BDCODQH, BDSALINICOL) values (1, 11, 0, 1, 5, 1, 7, 2100)",
            // Employee 1/10: on 01/01/2024 reason 1 took effect twice and reason 2 once: the latest
            // effect (reason 1's 1.100,00) is that date's one salary; the histories list the two in
            // force, 1.050,00 from 01/01 (written after reason 1's 1.000,00 of the same effect, which
            // so never was) and 1.100,00 from 01/02; 15/03/2024 has no salary; 01/04/2024 has one
            // without reason.
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, '2024-01-01', 0)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, '2024-03-15', 0)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, '2024-04-01', 0)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-01-01', '2024-01-01', 1, 1000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-01-01', '2024-02-01', 1, 1100)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-01-01', '2024-01-01', 2, 1050)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-04-01', '2024-04-01', null, 1200)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, BDCODQH) "
            "values (1, 10, '2024-01-01', 1, 5, 1, 7)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, BDCODQH, "
            "BDDATAINICIALESCALA) values (1, 10, '2024-03-15', 1, 5, 2, 7, '2024-03-11')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, BDCODQH) "
            "values (1, 10, '2024-04-01', 1, 5, 2, 7)",
            // A contributor of company 2.
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (2, 900001, '2024-02-01', 1)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (2, 900001, '2024-02-01', '2024-02-01', 2, 3000)",
        });
    }
};

// Runs each query of the date manager against the same fixture and checks two things: the exact
// statement, built from the shared fragments, and the rows it returns. Dates go in as mm/dd/yyyy
// text, while the expected lines show dd/mm/yyyy. As the skeleton joins the salary inside,
// 15/03/2024, a date without salary, is missing from each list.
TEST_F(ValoresPorDataTest, TheSalarySkeletonInEveryNavigationAndGrid) {
    TComponent o;
    TRH_COLCON_DIAMGR* m = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    // The navigation runs from the oldest date to the newest. The grids and histories sort dates
    // and effects descending and spell out their own order.
    const std::string fim =
        "order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDDATAEFEITO";
    // The company and employee joins of the grids opened through SelectConsulta. The contributor
    // grid cannot reuse this text, since it passes 0 instead of 1 as the last argument of
    // SP_CONSULTAEMPRESAS.
    const std::string grade =
        "left outer join SP_CONSULTAEMPRESAS(202404, 0, 1) EMP on (EMP.BDCODEMP = COLCON_DIA.BDCODEMP) "
        "left outer join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON.BDCODCOL = "
        "COLCON_DIA.BDCODCOL) ";
    // The grids take the plain conditions into the salary subselect as they are.
    auto esqueletoGrade = [&](const std::string& prCond) {
        // Works on a copy, so the shared skeleton stays as it is for the other cases.
        std::string e = kEsqueleto;
        // Must match the skeleton's text exactly, the space at the end included. If the skeleton's
        // filter were reworded, find would return npos and replace would throw std::out_of_range,
        // ending the test before any case ran.
        const std::string de = "where BDCODEMP = 1 and BDCODCOL = 10 ";
        // The condition passed in replaces the whole where clause and has to bring its own "where"
        // and closing space. An empty one leaves the subselect unfiltered, as in the grid without
        // filters.
        return e.replace(e.find(de), de.size(), prCond);
    };
    // One query per entry. For the row in force on 20/04/2024 the salary's date may go up to
    // 30/04/2024, but its effect only up to 20/04/2024, which picks 1200. On 20/03/2024 the date
    // row is that of 15/03/2024; the statement requires a salary on that very date, so the result
    // is empty although 1100 is in force.
    struct Caso {
        const char* Nome;
        // Holds the call back until the loop reaches the entry. The cases share one manager, so
        // each call replaces the result of the one before and must be checked before the next
        // runs.
        std::function<void()> Abre;
        // Left empty where the statement was already compared by an earlier case and only the rows
        // matter.
        std::string Texto;
        // The description column to show. It varies from case to case so that the joins for
        // schedule, reason, plan, function, company and employee name each prove that they deliver
        // a value.
        std::string CampoTexto;
        std::vector<std::string> Linhas;
    } casos[] = {
        {"navigation", [&] { m->SelectCadColDia(1, 10, ""); },
         kListaCadColDia + " " + kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 " + fim,
         "BDDESCQH",
         {"01/01/2024 1050 Quadro A", "01/01/2024 1100 Quadro A", "01/04/2024 1200 Quadro B"}},
        {"navigation up to a date", [&] { m->SelectCadColDia(1, 10, "03/31/2024"); },
         kListaCadColDia + " " + kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 and COLCON_DIA.BDDATACOL <= '03/31/2024' " +
             fim,
         "BDDESCMAS", {"01/01/2024 1050 Promoção", "01/01/2024 1100 Dissídio"}},
        // The date row in force with the salary in force on the day (the rule of the salary by date).
        {"row in force", [&] { m->SelectDadosCadastroColConDia(1, 10, "04/20/2024"); },
         kListaCadColDia +
             ", COALESCE(COLCON_VINCDIA.BDINDHORARIONOT, 0)  BDINDHORARIONOT, COALESCE(COLCON_VINCDIA.BDACUMCARGO, 0)  "
             "BDACUMCARGO from KRH_EMP_TCOLCON_DIA COLCON_DIA inner join KRH_EMP_TCOLCON_CALCDIA COLCON_CALCDIA on "
             "(COLCON_CALCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON_CALCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and "
             "(COLCON_CALCDIA.BDDATACOL = (select max(SALVIG.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA SALVIG where "
             "SALVIG.BDCODEMP = COLCON_DIA.BDCODEMP and SALVIG.BDCODCOL = COLCON_DIA.BDCODCOL and SALVIG.BDDATACOL <= "
             "'04/30/2024' and coalesce(SALVIG.BDDATAEFEITO, SALVIG.BDDATACOL) <= '04/20/2024') and "
             "COLCON_CALCDIA.BDSEQCALCDIA = (select first 1 SALEF.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA SALEF "
             "where SALEF.BDCODEMP = COLCON_DIA.BDCODEMP and SALEF.BDCODCOL = COLCON_DIA.BDCODCOL and SALEF.BDDATACOL "
             "= COLCON_CALCDIA.BDDATACOL and coalesce(SALEF.BDDATAEFEITO, SALEF.BDDATACOL) <= '04/20/2024' order by "
             "coalesce(SALEF.BDDATAEFEITO, SALEF.BDDATACOL) desc, SALEF.BDSEQCALCDIA desc))) " +
             kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 and COLCON_DIA.BDDATACOL = (select "
             "max(dia.BDDATACOL) from  KRH_EMP_TCOLCON_DIA dia  where dia.BDDATACOL <= '04/20/2024' and  "
             "dia.bdcodemp = colcon_dia.bdcodemp and  dia.bdcodcol = colcon_dia.bdcodcol) and exists(select 1 from "
             "KRH_EMP_TCOLCON_CALCDIA DIASAL where DIASAL.BDCODEMP = COLCON_DIA.BDCODEMP and DIASAL.BDCODCOL = "
             "COLCON_DIA.BDCODCOL and DIASAL.BDDATACOL = COLCON_DIA.BDDATACOL) ",
         "BDINDHORARIONOT", {"01/04/2024 1200 0"}},
        // The date row in force on 20/03 has no salary: nothing.
        {"row in force without salary", [&] { m->SelectDadosCadastroColConDia(1, 10, "03/20/2024"); }, "", "", {}},
        {"individual calculation", [&] { m->Select_OutrasInf_CalcInd(1, 10, 202404); },
         "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
         "MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, PLAFUC.BDNOMPLAFUC, "
         "COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, COLCON_CALCDIA.BDDATAEFEITO " +
             kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 order by COLCON_DIA.BDCODEMP, "
             "COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC, COLCON_CALCDIA.BDDATAEFEITO DESC ",
         "BDNOMPLAFUC",
         {"01/01/2024 1050 Plano geral", "01/01/2024 1100 Plano geral", "01/04/2024 1200 Plano geral"}},
        {"salary and function history", [&] { m->SelectConsultaContr2(1, 10); },
         "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
         "COLCON_CALCDIA.BDSALBASECOL, COL_VINCDIA.BDCODTFUC, FUNCOES.BDDESCTFUC, MOTAUM.BDDESCMAS, "
         "COLCON_CALCDIA.BDDATAEFEITO " +
             kEsqueleto +
             "left outer join KRH_EMP_TCOL_VINCDIA COL_VINCDIA on (COL_VINCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and "
             "COL_VINCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and COL_VINCDIA.BDDATACOL = COLCON_DIA.BDDATACOL) "
             "left outer join KRH_BASE_TMOTAUMSAL MOTAUM on (MOTAUM.BDCODMAS = COLCON_CALCDIA.BDCODMAS) "
             "left outer join KRH_FUNCOES_TFUC FUNCOES on (FUNCOES.BDCODPLAFUC = COL_VINCDIA.BDCODPLAFUC and "
             "FUNCOES.BDCODTFUC = COL_VINCDIA.BDCODTFUC) where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 "
             "order by COLCON_DIA.BDDATACOL DESC, COLCON_CALCDIA.BDDATAEFEITO DESC",
         "BDDESCTFUC", {"01/01/2024 1050 Analista", "01/01/2024 1100 Analista", "01/04/2024 1200 Analista"}},
        {"grid of employees",
         [&] { m->SelectConsulta("BDCODEMP = 1", "BDCODCOL in (10, 11)", 202404, cctColaborador, false); },
         "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
         "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, "
         "PLAFUC.BDNOMPLAFUC, COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, "
         "COLCON_CALCDIA.BDDATAEFEITO " +
             esqueletoGrade("where BDCODEMP = 1 and BDCODCOL in (10, 11) ") + kVincDia + grade + kMotivo +
             kPlanoFuncaoQuadro +
             " where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL in (10, 11) and  COLCON.BDCONTRCOL = 0 "
             "order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC, "
             "COLCON_CALCDIA.BDDATAEFEITO DESC ",
         "BDNOMEMP", {"01/01/2024 1050 Empresa Um", "01/01/2024 1100 Empresa Um", "01/04/2024 1200 Empresa Um"}},
        // Without any filter every company's rows, of every kind of contract.
        {"grid without filters", [&] { m->SelectConsulta("", "", 202404, cctTodos, false); },
         "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
         "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, "
         "PLAFUC.BDNOMPLAFUC, COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, "
         "COLCON_CALCDIA.BDDATAEFEITO " +
             esqueletoGrade("") + kVincDia + grade + kMotivo + kPlanoFuncaoQuadro +
             " order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC, "
             "COLCON_CALCDIA.BDDATAEFEITO DESC ",
         "BDNOMCOL",
         {"01/01/2024 1050 Ana", "01/01/2024 1100 Ana", "01/02/2024 3000 Carla", "01/04/2024 1200 Ana"}},
        {"grid of contributors", [&] { m->SelectConsultaContr("", "BDCODCOL >= 900000", 202404, true); },
         "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
         "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_CALCDIA.BDDATAEFEITO " +
             esqueletoGrade("where BDCODCOL >= 900000 ") + kVincDia +
             "left outer join SP_CONSULTAEMPRESAS(202404, 0, 0) EMP on (EMP.BDCODEMP = COLCON_DIA.BDCODEMP) "
             "left outer join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON.BDCODCOL = "
             "COLCON_DIA.BDCODCOL) " +
             kMotivo +
             " where COLCON_DIA.BDCODCOL >= 900000 and  COLCON.BDCONTRCOL = 1 order by COLCON_DIA.BDCODEMP, "
             "COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC, COLCON_CALCDIA.BDDATAEFEITO DESC ",
         "BDDESCMAS", {"01/02/2024 3000 Promoção"}},
    };
    // The name goes into each failure message; without it a mismatch in these long statements
    // could not be tied to its case.
    for (auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        if (!c.Texto.empty()) {
            // The text is read right after opening, while the manager still holds this case's
            // statement.
            EXPECT_EQ(m->GetCommandText(), c.Texto);
        }
        EXPECT_EQ(Linhas(m, c.CampoTexto), c.Linhas);
    }
}

// Checks the statement and the values computed in it: the start of the scale and the rest day
// flags, which reach the reader as the strings TRUE and FALSE. The cases are a stored scale start,
// a missing one, and a schedule that cannot be found.
TEST_F(ValoresPorDataTest, RowsTheTimeEngineReadsWithScaleStartAndRestDayFlags) {
    // Plan 1 exists but has no schedule 99, so the outer join finds nothing and the coalesce
    // defaults have to supply every flag.
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
            "values (1, 12, '2024-02-01', 1, 99)"});
    TComponent o;
    TRH_COL_VINCDIAMGR* m = TRH_COL_VINCDIAMGR::CreateMgr(&o, false);
    // The limit leaves out the row of 01/04/2024, which is why two of the employee's three rows
    // come back. They are ordered by date ascending, so the first is the one with Quadro A.
    m->SelectCadColDiaRH(1, 10, "03/31/2024");
    EXPECT_EQ(m->GetCommandText(),
              "select A.*, TR.BDTIPOREVEZAMENTO, TR.BDDESCRICAO, TR.BDTRABALHA, TR.BDFOLGA, "
              "coalesce(A.BDDATAINICIALESCALA, A.BDDATACOL) as BDDATAINIESCALA, "
              "coalesce(TQHO.BDFOLGASALTERNADAS, 'FALSE') BDFOLGASALTERNADAS, coalesce(TQHO.BDDOMINGOFA, 'FALSE') "
              "BDDOMINGOFA, coalesce(TQHO.BDSEGUNDAFA, 'FALSE') BDSEGUNDAFA, coalesce(TQHO.BDTERCAFA, 'FALSE') "
              "BDTERCAFA, coalesce(TQHO.BDQUARTAFA, 'FALSE') BDQUARTAFA, coalesce(TQHO.BDQUINTAFA, 'FALSE') BDQUINTAFA, "
              "coalesce(TQHO.BDSEXTAFA, 'FALSE') BDSEXTAFA, coalesce(TQHO.BDSABADOFA, 'FALSE') BDSABADOFA,  "
              "coalesce(TQHO.BDALTERAORDEMFOLGA, 0) BDALTERAORDEMFOLGA from KRH_EMP_TCOL_VINCDIA A "
              "left outer join KRH_CAD_TIPOREVEZAMENTO TR on (A.BDCODREVEZAMENTO = TR.BDCODREVEZAMENTO) "
              "left outer join KRH_BASE_TQH TQHO on (A.BDCODPQUA = TQHO.bdcodpqua) and (A.bdcodqh = TQHO.bdcodqh) "
              "where BDCODEMP = 1 and BDCODCOL = 10 and BDDATACOL <= '03/31/2024' order by BDCODEMP,BDCODCOL,BDDATACOL");
    ASSERT_EQ(m->RecordCount(), 2);
    // No stored scale start: the row's own date. Quadro A alternates and takes Sunday in.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATAINIESCALA()), "01/01/2024");
    EXPECT_EQ(m->FieldByName("BDFOLGASALTERNADAS").AsString(), "TRUE");
    EXPECT_EQ(m->FieldByName("BDDOMINGOFA").AsString(), "TRUE");
    // The schedule was found here but the fixture never fills this flag, so the default has to
    // cover a null column as well as a missing row.
    EXPECT_EQ(m->FieldByName("BDSEGUNDAFA").AsString(), "FALSE");
    m->Next();
    // The stored start, 11/03/2024, wins over the row's own date, 15/03/2024.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATAINIESCALA()), "11/03/2024");
    EXPECT_EQ(m->GetCODPQUA(), 2);

    // A schedule that does not exist: every flag "FALSE".
    m->SelectCadColDiaRH(1, 12, "");
    // An empty date puts no upper limit on the rows. The assertion stops the test if the row is
    // missing, because the reads that follow need a current record.
    ASSERT_EQ(m->RecordCount(), 1);
    for (const char* f : {"BDFOLGASALTERNADAS", "BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA", "BDQUARTAFA", "BDQUINTAFA",
                          "BDSEXTAFA", "BDSABADOFA"})
        EXPECT_EQ(m->FieldByName(f).AsString(), "FALSE") << f;
    EXPECT_EQ(m->FieldByName("BDALTERAORDEMFOLGA").AsInteger(), 0);

    // The setter writes the stored column.
    m->CommandText("select first 0 * from KRH_EMP_TCOL_VINCDIA", 0);
    // The result just opened has no rows, only the table's own columns. The computed
    // BDDATAINIESCALA is not among them, so a setter that wrote to the name its getter reads would
    // find no such field.
    m->Append();
    m->SetDATAINIESCALA(EncodeDate(2024, 5, 6));
    // Read back through the getter of the stored column, not through GetDATAINIESCALA, whose
    // column exists only in the time engine's statement.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATAINICIALESCALA()), "06/05/2024");
    // Gives up the appended record, so the check leaves no row in the table.
    m->Cancel();
}

// Each call adds at most one row to what the manager already holds, so several employees can be
// gathered in one result. Three situations are tried: dated rows, only starting data, and nothing.
// The managers differ in the second: the date manager adds nothing, while the other two build a
// row from the starting data.
TEST_F(ValoresPorDataTest, LatestRowCopiesWithAndWithoutRows) {
    TComponent o;
    // Date rows: the one in force at the end of the month; none, nothing.
    TRH_COLCON_DIAMGR* dia = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    // The date manager is given an open, empty result to receive the copies; the other two
    // managers are called without this step.
    dia->CommandText("select first 0 * from KRH_EMP_TCOLCON_DIA", 0);
    dia->GetUltimoRegistro_KalvoSocial(1, 10, 202403);
    dia->GetUltimoRegistro_KalvoSocial(1, 11, 202403);
    // Month 202403 reaches to 31/03/2024, so the row of 15/03/2024 is taken and that of 01/04/2024
    // is not. Employee 11 has starting data but no date rows, and adds nothing.
    ASSERT_EQ(dia->RecordCount(), 1);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", dia->GetDATACOL()), "15/03/2024");

    // Function and schedule: opens its own dataset; without rows, the starting data from the
    // admission on with regime 1; with nothing at all, nothing.
    TRH_COL_VINCDIAMGR* vinc = TRH_COL_VINCDIAMGR::CreateMgr(&o, false);
    vinc->GetUltimoRegistro_KalvoSocial(1, 10, 202402);
    vinc->GetUltimoRegistro_KalvoSocial(1, 11, 202402);
    vinc->GetUltimoRegistro_KalvoSocial(1, 99, 202402);
    // Three calls, two rows: one copied for employee 10, one built for employee 11, none for 99.
    ASSERT_EQ(vinc->RecordCount(), 2);
    // The calls leave the position wherever they last wrote, so the checks rewind first. The rows
    // then come in the order of the calls.
    vinc->First();
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", vinc->GetDATACOL()), "01/01/2024");
    EXPECT_EQ(vinc->GetCODPQUA(), 1);
    vinc->Next();
    EXPECT_EQ(vinc->GetCODCOL(), 11);
    // The admission date stands in for the date of a change, since the starting data has none of
    // its own.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", vinc->GetDATACOL()), "02/05/2023");
    EXPECT_EQ(vinc->GetREGJORTRAB(), 1);
    EXPECT_EQ(vinc->GetCODTFUC(), 5);

    // Salary: the latest salary row; without, the starting salary without reason.
    TRH_COLCON_CALCDIAMGR* calc = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    // By the end of May 2024 the latest salary of employee 10 is the 1200 of 01/04/2024. Employee
    // 11 gets the starting 2100, dated at the admission.
    calc->GetUltimoRegistro_KalvoSocial(1, 10, 202405);
    calc->GetUltimoRegistro_KalvoSocial(1, 11, 202405);
    calc->GetUltimoRegistro_KalvoSocial(1, 99, 202405);
    ASSERT_EQ(calc->RecordCount(), 2);
    calc->First();
    EXPECT_DOUBLE_EQ(calc->GetSALBASECOL(), 1200);
    calc->Next();
    EXPECT_DOUBLE_EQ(calc->GetSALBASECOL(), 2100);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", calc->GetDATACOL()), "02/05/2023");
    // Null, not zero: the row built from the starting salary carries no reason code.
    EXPECT_TRUE(calc->FieldByName("BDCODMAS").IsNull());
}

// A rest day is a weekday row of the schedule whose BDCODQHH is null; the Monday row of Quadro A
// has a value there and so is not marked. The month is walked with the schedule in force on each
// day, so one calendar can mix two schedules.
TEST_F(ValoresPorDataTest, RestDaysFollowTheScheduleInForceOnEachDay) {
    TComponent o;
    TRH_COL_VINCDIAMGR* m = TRH_COL_VINCDIAMGR::CreateMgr(&o, false);
    // Reduces a calendar to its sorted day numbers. Month and year are dropped, which works
    // because each calendar here is filled for a single month.
    auto dias = [](TDatas& prDatas) {
        std::vector<int> r;
        for (int i = 0; i < prDatas.Count(); ++i) {
            int a, ms, d;
            DecodeDate(prDatas.Items(i).Data, a, ms, d);
            r.push_back(d);
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    // March 2024: Quadro A (Sunday) until the change of the 15th, Quadro B (Saturday and
    // Sunday) from it on. The 10th was already marked: it becomes a fixed rest day.
    TDatas marco;
    // An entry with another image, placed before the call, to see what happens to a day that is
    // already in the list.
    marco.Add(EncodeDate(2024, 3, 10)).ImageIndex = 1;
    m->SetDiasDeDescanso(1, 10, 202403, marco);
    // Sundays 3 and 10 come from Quadro A. From the 15th on, Quadro B gives 16, 17, 23, 24, 30 and
    // 31. Saturdays 2 and 9 are missing because the first schedule was still in force. The 10th
    // appears once: the existing entry was changed, not doubled.
    EXPECT_EQ(dias(marco), (std::vector<int>{3, 10, 16, 17, 23, 24, 30, 31}));
    const TData* d10 = marco.Find(EncodeDate(2024, 3, 10));
    // Find gives a null pointer for a day that is not in the list. The fatal assertion ends the
    // test there instead of letting the next lines read through it.
    ASSERT_NE(d10, nullptr);
    EXPECT_EQ(d10->ImageIndex, 4);
    EXPECT_TRUE(d10->Fixo);
    const TData* d16 = marco.Find(EncodeDate(2024, 3, 16));
    ASSERT_NE(d16, nullptr);
    // The 16th was not in the list before, so it shows the full appearance given to a new rest
    // day; for the 10th only the image and the fixed mark are checked.
    EXPECT_FALSE(d16->ShowCaption);
    EXPECT_TRUE(d16->FonteNegrito);
    EXPECT_EQ(d16->CorFonte, clBlue);
    EXPECT_EQ(d16->Cor, clWindow);
    EXPECT_EQ(d16->ImageIndex, 4);
    EXPECT_TRUE(d16->Fixo);
    // The manager shows the rows that begin in the month.
    EXPECT_NE(m->GetCommandText().find("(X.BDDATACOL >= '03/01/2024' and X.bddatacol <= '03/31/2024') and "
                                       "X.BDCODEMP = 1 and X.BDCODCOL = 10"),
              std::string::npos);

    // February: no change in the month, the row in force (Quadro A): the Sundays.
    TDatas fevereiro;
    m->SetDiasDeDescanso(1, 10, 202402, fevereiro);
    // Quadro A took effect on 01/01/2024 and nothing changes in February, so the schedule has to
    // come from a row dated before the month. Searching only inside the month would mark nothing.
    EXPECT_EQ(dias(fevereiro), (std::vector<int>{4, 11, 18, 25}));
    EXPECT_EQ(m->GetCommandText(),
              "select X.BDDATACOL, X.BDCODPLAFUC, X.BDCODTFUC, X.BDCODQH, X.BDCODPQUA, Y.BDDIASEMQH from "
              "VW_KRH_EMP_TCOL_VINCDIA X, KRH_BASE_TQH_DIAS Y where X.BDCODPQUA = Y.BDCODPQUA and X.BDCODQH = "
              "Y.BDCODQH and Y.BDCODQHH is null and X.BDCODEMP = 1 and X.BDCODCOL = 10");

    // No row at all: nothing marked.
    TDatas vazio;
    m->SetDiasDeDescanso(1, 11, 202402, vazio);
    EXPECT_EQ(vazio.Count(), 0);
}

// Follows one date of employee 11 through its life: absent, written, protected from a second
// write, read by the salary query and deleted with its dependent rows. The order of the steps
// matters, as each relies on the rows the previous one left.
TEST_F(ValoresPorDataTest, ComputedSalaryIsWrittenOnceAndDeletedDatesTakeTheirValues) {
    TComponent o;
    TRH_COLCON* col = TDAOFactory::Create<TRH_COLCON>(&o, "dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON",
                                                     dtFireBird);
    // Opens the employee whose salary is to be written. GravaCalculo receives no company or
    // employee code and takes both from this record.
    col->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 11", 0);
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, true);
    const TDateTime junho = EncodeDate(2024, 6, 1);
    // An empty effect date means that any effect counts; a filled one must match exactly, as the
    // checks after the writes show.
    EXPECT_FALSE(m->fExisteAumentoNaData(1, 11, junho, TDateTime()));
    m->GravaCalculo(col, junho, 0, 2500);
    // The second write for the same date changes nothing, even with another reason and amount:
    // 2500 stays and 2600 is never stored.
    m->GravaCalculo(col, junho, 2, 2600);
    EXPECT_TRUE(m->fExisteAumentoNaData(1, 11, junho, TDateTime()));
    // Also shows that the written salary takes effect on its own date, as no separate effect date
    // was passed.
    EXPECT_TRUE(m->fExisteAumentoNaData(1, 11, junho, junho));
    EXPECT_FALSE(m->fExisteAumentoNaData(1, 11, junho, EncodeDate(2024, 7, 1)));
    EXPECT_EQ(TRH_COLCON_CALCDIAMGR::GetSQLExisteAumentoNaData(1, 11, junho, EncodeDate(2024, 7, 1)),
              "select * from KRH_EMP_TCOLCON_CALCDIA where BDDATACOL = '06/01/2024' AND BDCODEMP = 1 AND BDCODCOL = 11 "
              "AND BDDATAEFEITO = '07/01/2024'");
    // The write creates the date row as well as the salary. Without it, the lists that join from
    // the date table would not show the new salary.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_DIA where BDCODEMP = 1 and BDCODCOL = 11"), 1);
    // Reason 0 is stored as null. Together with the total count below, this proves that the one
    // salary row left is the first one written.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1 and BDCODCOL = 11 "
                    "and BDSALBASECOL = 2500 and BDCODMAS is null"),
              1);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1 and BDCODCOL = 11"), 1);

    // The salary by date reads the salary table alone: a deleted date must take its salary.
    m->SelectSalarioPorData("BDCODEMP = 1", "BDCODCOL = 11", "06/30/2024");
    EXPECT_EQ(m->GetCommandText(),
              "select cd.BDCODEMP, cd.BDCODCOL, cd.BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA cd where "
              "(cd.BDDATACOL = (select max(SALVIG.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA SALVIG where "
              "SALVIG.BDCODEMP = cd.BDCODEMP and SALVIG.BDCODCOL = cd.BDCODCOL and SALVIG.BDDATACOL <= '06/30/2024' "
              "and coalesce(SALVIG.BDDATAEFEITO, SALVIG.BDDATACOL) <= '06/30/2024') and cd.BDSEQCALCDIA = (select "
              "first 1 SALEF.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA SALEF where SALEF.BDCODEMP = cd.BDCODEMP and "
              "SALEF.BDCODCOL = cd.BDCODCOL and SALEF.BDDATACOL = cd.BDDATACOL and coalesce(SALEF.BDDATAEFEITO, "
              "SALEF.BDDATACOL) <= '06/30/2024' order by coalesce(SALEF.BDDATAEFEITO, SALEF.BDDATACOL) desc, "
              "SALEF.BDSEQCALCDIA desc))  and cd.BDCODEMP = 1  and cd.BDCODCOL = 11 order by cd.BDCODEMP, "
              "cd.BDCODCOL, cd.BDDATACOL DESC ");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(m->GetSALBASECOL(), 2500);

    // Without any condition the whole table would go: refused, nothing deleted.
    const int antes = Conta("select count(*) N from KRH_EMP_TCOLCON_DIA");
    // A filter of blanks counts as no filter, and an empty date adds no condition either. The call
    // has to fail before it reaches the database, which the unchanged count confirms.
    EXPECT_THROW(m->ProcessoExclusao(" ", "", TDateTime()), Exception);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_DIA"), antes);

    // Adds a function and schedule row on the same date, so that the deletion has something to
    // remove in each of the three tables.
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODQH) values (1, 11, '2024-06-01', 7)"});
    m->ProcessoExclusao("BDCODEMP = 1", "BDCODCOL = 11", junho);
    // The manager's statement names only the date table, yet the counts that follow expect the
    // salary and the schedule rows to be gone too.
    EXPECT_EQ(m->GetCommandText(),
              "delete from KRH_EMP_TCOLCON_DIA where BDCODEMP = 1 and BDCODCOL = 11 and BDDATACOL = '06/01/2024'");
    for (const char* t : {"KRH_EMP_TCOLCON_DIA", "KRH_EMP_TCOLCON_CALCDIA", "KRH_EMP_TCOL_VINCDIA"})
        EXPECT_EQ(Conta(std::string("select count(*) N from ") + t + " where BDCODEMP = 1 and BDCODCOL = 11"), 0) << t;
    // With the date gone but its salary left behind, this query would still answer 2500, as it
    // never looks at the date table.
    m->SelectSalarioPorData("BDCODEMP = 1", "BDCODCOL = 11", "06/30/2024");
    EXPECT_TRUE(m->IsEmpty());
    // The earlier count was taken after the salary was written and so included the June date. One
    // less means that no other employee or date was touched.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON_DIA"), antes - 1);
}

// The salary by date is one row per employee: of employee 1/10's three rows of 01/01/2024, those
// taking effect on 01/01 (1.000,00, then 1.050,00 written later) until 01/02, when 1.100,00 takes
// effect; from 01/04 the later date. The database's salary of a day answers the same (null: no
// salary and no starting salary).
TEST_F(ValoresPorDataTest, SalaryByDateIsOneRowPerEmployee) {
    TComponent o;
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    // Each entry gives a day, the salaries the manager must return for it and the answer of the
    // database function. On 15/01/2024 the rows 1000 and 1050 are in effect and the later written
    // wins; on 20/03/2024 the 1100 of 01/02/2024 is still in force, since 15/03/2024 brought no
    // salary.
    const struct {
        const char* Data;
        // A list and not a single value, so that a second row for the same employee makes the
        // comparison fail.
        std::vector<std::string> Salarios;
        const char* Funcao;
    } casos[] = {{"12/31/2023", {}, "null"},
                 {"01/15/2024", {"1050"}, "1050"},
                 {"03/20/2024", {"1100"}, "1100"},
                 {"04/01/2024", {"1200"}, "1200"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Data);
        m->SelectSalarioPorData("BDCODEMP = 1", "BDCODCOL = 10", c.Data);
        std::vector<std::string> r;
        for (m->First(); !m->Eof(); m->Next()) r.push_back(IntToStr(int(m->GetSALBASECOL())));
        EXPECT_EQ(r, c.Salarios);
        TSQLMGRDoPool q;
        // RDB$DATABASE is Firebird's system table with a single row, used here to call a function
        // once without reading any data table.
        q->CommandText(std::string("select KRH_FN_SALARIO_DIA(1, 10, '") + c.Data + "') S from RDB$DATABASE", 0);
        // Turns null into the word "null", because AsFloat alone could not separate the lack of a
        // salary from a salary of zero.
        EXPECT_EQ(q->FN("S").IsNull() ? std::string("null") : IntToStr(int(q->FN("S").AsFloat())), c.Funcao);
    }
    // The copy of the row in force at a month's end and the salary before a date take the same row.
    for (const auto& [ref, salario] : {std::pair{202401, 1050}, std::pair{202402, 1100}}) {
        SCOPED_TRACE(ref);
        // A new manager for each month: the copies add up in the one that makes them, and the
        // second month would otherwise find two rows.
        TRH_COLCON_CALCDIAMGR* u = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
        u->GetUltimoRegistro_KalvoSocial(1, 10, ref);
        ASSERT_EQ(u->RecordCount(), 1);
        // The end of January comes before 01/02/2024, so 1050 is still the answer; by the end of
        // February 1100 has taken effect.
        EXPECT_DOUBLE_EQ(u->GetSALBASECOL(), salario);
    }
    m->Select_CadColConDia(1, 10, "04/01/2024");
    // The day itself is excluded: the 1200 that begins on 01/04/2024 is passed over for the salary
    // in force until then.
    EXPECT_DOUBLE_EQ(m->GetSALBASECOL(), 1100);
}

// Covers the query that splits a period into stretches with constant values, the limits on its
// arguments, and the lookup of the last change.
TEST_F(ValoresPorDataTest, ValuesOverAPeriodAndLastChange) {
    TComponent o;
    TRH_COLCON_DIAMGR* m = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    // The two dates arrive already in quotes, while the filters arrive as plain conditions and are
    // quoted by the method. The bare date further down shows that the quotes on a date are
    // required.
    m->Select_Sp_ColConDia("'03/01/2024'", "'03/31/2024'", "BDCODEMP = 1", "BDCODCOL = 10");
    EXPECT_EQ(m->GetCommandText(),
              "select * from krh_sp_colcon_dia('BDCODEMP = 1','BDCODCOL = 10','03/01/2024','03/31/2024')");
    // The row in force on the 1st, then the change of the 15th (same salary, other schedule).
    ASSERT_EQ(m->RecordCount(), 2);
    // The row has been in force since 01/01/2024, but the stretch starts where the period starts.
    // It ends on 14/03/2024, the day before the next change.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->FieldByName("BDDATAINI").AsDateTime()), "01/03/2024");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->FieldByName("BDDATAFIM").AsDateTime()), "14/03/2024");
    EXPECT_DOUBLE_EQ(m->FieldByName("BDSALBASECOL").AsFloat(), 1100);
    EXPECT_EQ(m->FieldByName("BDCODPQUA").AsInteger(), 1);
    m->Next();
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->FieldByName("BDDATAINI").AsDateTime()), "15/03/2024");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->FieldByName("BDDATAFIM").AsDateTime()), "31/03/2024");
    // 15/03/2024 has no salary of its own, so the stretch carries on the 1100; only the schedule
    // plan goes from 1 to 2.
    EXPECT_DOUBLE_EQ(m->FieldByName("BDSALBASECOL").AsFloat(), 1100);
    EXPECT_EQ(m->FieldByName("BDCODPQUA").AsInteger(), 2);

    // Empty filters go as null; a filter at the limit is taken whole; a longer one is refused
    // (cut short it would choose other employees, or fail).
    EXPECT_EQ(TRH_COLCON_DIAMGR::GetSQLSpColConDia("'03/01/2024'", "'03/31/2024'", "", ""),
              "select * from krh_sp_colcon_dia(null,null,'03/01/2024','03/31/2024')");
    // Builds a valid condition of exactly 9162 characters: an opening part, blanks up to 9161, and
    // the closing parenthesis last. If the text were cut anywhere, the parenthesis would be lost
    // and the query would fail, so two rows prove that it arrived whole.
    std::string longo = "(BDCODCOL = 10";
    longo.resize(9162 - 1, ' ');
    longo += ")";
    ASSERT_EQ(longo.size(), 9162u);
    m->Select_Sp_ColConDia("'03/01/2024'", "'03/31/2024'", "BDCODEMP = 1", longo);
    EXPECT_EQ(m->RecordCount(), 2);
    // Caught by hand and not with EXPECT_THROW, because the message has to be compared too: it
    // states the actual length and the limit. FAIL reports the case in which nothing was thrown.
    try {
        m->Select_Sp_ColConDia("'03/01/2024'", "'03/31/2024'", "BDCODEMP = 1", longo + " ");
        FAIL() << "a 9163-character filter was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message,
                  "O filtro de colaboradores tem 9163 caracteres, mais que os 9162 aceitos pela consulta dos dados "
                  "diários. Selecione menos colaboradores.");
    }
    EXPECT_THROW(m->Select_Sp_ColConDia("03/01/2024", "'03/31/2024'", "", ""), Exception);

    // The limit goes in as mm/dd/yyyy and the answer comes back as dd/mm/yyyy, so the result
    // cannot be passed on as a limit without converting it.
    EXPECT_EQ(m->GetDataUltAlt(1, 10, "03/20/2024"), "15/03/2024");
    EXPECT_EQ(m->GetCommandText(), "select max(BDDATACOL) BDDATACOL from KRH_EMP_TCOLCON_DIA where BDCODEMP = 1 and "
                                   "BDCODCOL = 10 and BDDATACOL <= '03/20/2024'");
    // Employee 11 has no dates in the fixture; the maximum is then null and the method answers
    // with today's date in the same format.
    EXPECT_EQ(m->GetDataUltAlt(1, 11, "03/20/2024"), FormatDateTime("dd/mm/yyyy", Date()));
}

// Unlike the lists built on the salary skeleton, this procedure starts from the dates, so the one
// without salary appears as well. The third argument of the call is passed on as the last argument
// of the procedure.
TEST_F(ValoresPorDataTest, DatabaseMergeOfTheThreeTables) {
    TComponent o;
    TRH_COLCON_DIAMGR* m = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    m->SelectConsulta2(1, 10, 0);
    EXPECT_EQ(m->GetCommandText(),
              "select BDCODEMP, BDCODCOL, BDDATACOL, BDCODMAS, BDSALBASECOL, BDCODPLAFUC, BDCODTFUC, BDCODQH, "
              "BDREGJORTRAB, BDDESCMAS, BDDESCTFUC, BDDESCQH, BDDESCSALVAR, BDTIPOJORNADA, BDDESCTPJORNADA, "
              "BDINDHORARIONOT, BDACUMCARGO, BDCODTIPOCONTRATO, BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL, "
              "BDDATAFIMPRAZO, BDCODCARGOCOMIS, BDDESCTFUCCOMIS, BDTIPOESCALA, BDCODREVEZAMENTO, BDDESCRICAO, "
              "BDDATAINICIALESCALA, BDATUAL, BDDTAINICIALFOLGA from SP_CONSULTA_DADOS_DIARIOS(1,10, 0 ) order by "
              "BDDATACOL desc, BDATUAL DESC");
    // Every date once, the one without salary too, with its schedule and the salary in force on that
    // date: of the three rows of 01/01/2024, the last written of those taking effect on 01/01.
    std::vector<std::string> r;
    // Builds its lines here instead of using Linhas, so that a null salary shows as empty text and
    // not as 0.
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(FormatDateTime("dd/mm/yyyy", m->FieldByName("BDDATACOL").AsDateTime()) + " " +
                    m->FieldByName("BDDESCQH").AsString() + " " + m->FieldByName("BDSALBASECOL").AsString());
    std::sort(r.begin(), r.end());
    // The line of 15/03/2024 ends in a blank: the salary column is empty there, and the 1100 in
    // force is not carried over as it is in the query over a period. Of the salaries of 01/01/2024
    // the line shows 1050, not the later 1100.
    EXPECT_EQ(r, (std::vector<std::string>{"01/01/2024 Quadro A 1050", "01/04/2024 Quadro B 1200", "15/03/2024 Quadro B "}));
}

// Fixes what each factory method sets up: module, dataset, table, reference column and kind of
// post. A first argument of true selects the registration module and false the query module;
// CreateMgrDia also sets BDDATACOL as reference column, which CreateMgr leaves empty.
TEST_F(ValoresPorDataTest, ConstructorsOfTheValuesByDateAndRaisePairs) {
    TComponent o;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    // The managers are created while the array is filled, with o as owner, and are held through
    // their common base type. For CreateMgrDia only the pairs false/false and true/true are tried,
    // so the table does not cover mixed flags.
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela, Ref;
        TTypePost Post;
    } casos[] = {
        {TRH_COLCON_DIAMGR::CreateMgr(&o, true), cad, "tbColCon_RH_Dia", "KRH_EMP_TCOLCON_DIA", "", tpTable},
        {TRH_COLCON_DIAMGR::CreateMgrDia(&o, false, false), cons, "tbColCon_RH_Dia", "KRH_EMP_TCOLCON_DIA", "BDDATACOL",
         tpTable},
        {TRH_COL_VINCDIAMGR::CreateMgrDia(&o, true, true), cad, "tbCol_RH_VincDia", "KRH_EMP_TCOL_VINCDIA", "BDDATACOL",
         tpIntegracao},
        {TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false), cons, "tbColCon_RH_CalcDia", "KRH_EMP_TCOLCON_CALCDIA", "",
         tpTable},
        {TRH_COLCON_CALCDIAMGR::CreateMgrGravacao(&o), cons, "tbColCon_RH_CalcDia", "KRH_EMP_TCOLCON_CALCDIA", "",
         tpTable},
    };
    for (const auto& c : casos) {
        // The reference column is part of the trace because two cases share the dataset
        // tbColCon_RH_Dia and differ in that column.
        SCOPED_TRACE(c.DataSet + " " + c.Ref);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->RefColumn(), c.Ref);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
    // CreateMgrGravacao matches CreateMgr with false in each property of the table above; the
    // index by company, employee and date is what this test checks for it in addition.
    EXPECT_EQ(TRH_COLCON_CALCDIAMGR::CreateMgrGravacao(&o)->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDDATACOL");
    EXPECT_EQ(TRH_COL_VINCDIAMGR::CreateMgrDia(&o, true, true)->GetTipoAgregacaoTreeView(), taExtended);
}
