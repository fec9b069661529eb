// The night hours of a termination period, the weekly board of a time table, and the time-clock
// layouts and time-import plans.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/DateUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "time/uKRHP_BASE_IMPPONTODBMGR.h"
#include "time/uKRHP_BASE_IMPPONTO_BATIDADBMGR.h"
#include "time/uKRH_BASE_TPLACONFVERBAPONTODBMGR.h"
#include "time/uKRH_BASE_TPLACONFVERBAPONTOITEMDBMGR.h"
#include "time/uQHDiasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Executa_Script answers with an empty string on success. ASSERT_EQ leaves only this function, so
// after a failed script the calling test goes on, already marked as failed.
void ScriptNQ(const std::vector<std::string>& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

// Times are fractions of a day, as in TDateTime: 22:00 is 1320 / 1440 = 0.9167. The divisor must
// stay a floating-point number, or integer division would turn every time of the day into 0.
double HoraNQ(int h, int m) { return (h * 60 + m) / 1440.0; }

// The hours of one pair in a window, as the night-hours routine reads them.
double NoturnasNQ(double s, double e, double n1, double n2) {
    // The pairs of one day form one rising timeline: an exit before its entry is on the next day.
    if (e < s) e += 1;
    // ParteNoturna gives the night part as a day fraction, and ParteNoturnaEmHoras turns it into
    // hours with two decimals.
    return TQHDiasMGR::ParteNoturnaEmHoras(TQHDiasMGR::ParteNoturna(s, e, n1, n2));
}

// A Select_ReciboRescisao result of employee 1/1, one row per pair: weekday, schedule, pair, entry
// and exit.
struct ParNQ {
    // Weekdays count from 0 for Sunday, so 1 is Monday and 4 is Thursday in the cases below.
    int dia, qhh, par;
    const char *ent, *sai;
};
// Builds the result as literal rows, so the calculation can be tested without filling the tables
// behind the real select. The termination date is fixed at 15 March 2024, a Friday; closing day,
// admission and night window repeat on every row. The list must not be empty, since no pair would
// give an empty statement.
std::string ReciboNQ(const std::vector<ParNQ>& prPares, int prFechamento, const char* prAdmissao,
                     const char* prIniNot, const char* prFimNot) {
    std::string sql;
    for (const auto& p : prPares) {
        if (!sql.empty()) sql += " union all ";
        // The casts give the columns real time, date and timestamp types instead of text. The
        // night window sits on 1899-12-30, day zero of TDateTime, so its value is the bare time of
        // day. rdb$database has a single row, which makes each select yield one row.
        sql += "select 1 BDCODEMP, 1 BDCODCOL, " + std::to_string(p.dia) + " BDDIASEMQH, " + std::to_string(p.qhh) +
               " BDCODQHH, " + std::to_string(p.par) + " BDCODQHHS, cast('" + p.ent + "' as time) BDQHHSENT, cast('" +
               p.sai + "' as time) BDQHHSSAI, cast('2024-03-15' as date) BDDATARESCISAO, " +
               std::to_string(prFechamento) + " BDFECHAMESEMP, cast('1899-12-30 " + prIniNot +
               "' as timestamp) BDINIHORANOTST, cast('1899-12-30 " + prFimNot +
               "' as timestamp) BDFIMHORANOTST, cast('" + prAdmissao + "' as date) BDDATAADMCOL from rdb$database";
    }
    return sql;
}

}  // namespace

class NoturnasQuadroTest : public DbTest {
protected:
    void TearDown() override {
        // The tests reuse the same keys and count whole tables, so rows left behind would break
        // the next one: the first free layout code is 1 only while the layout table is empty.
        // TearDown also runs after a failed assertion.
        ScriptNQ({"delete from KRH_EMP_TFALTAS_ITENS", "delete from KRH_BASE_TQH", "delete from KRH_BASE_TQH_DIAS",
                  "delete from KRH_BASE_TQH_HORARIO", "delete from KRH_BASE_TQH_HORAS", "delete from KRHP_BASE_IMPPONTO",
                  "delete from KRHP_BASE_IMPPONTO_BATIDA", "delete from KRH_BASE_TPLACONFVERBAPONTO",
                  "delete from KRH_BASE_TPLACONFVERBAPONTOITEM", "delete from KRH_BASE_TPLANOIMPPONTO"});
    }
};

TEST(NoturnasPar, NightPartOfOnePair) {
    // The end is smaller than the start because the window crosses midnight; it is passed as it
    // is, and ParteNoturna has to cope with that.
    const double n1 = HoraNQ(22, 0), n2 = HoraNQ(5, 0);
    struct Caso {
        const char* nome;
        double s, e, ini, fim, horas;
    };
    // A morning pair is measured against the end of the window whether it lies on the same day or,
    // with 1 added, on the next: 04:00-08:00 has 1 hour before 05:00, and 03:00-06:00 after
    // midnight has 2. A window from 0 to 0 means no window, and then the whole pair counts.
    const std::vector<Caso> casos = {
        {"22:00-02:00", HoraNQ(22, 0), HoraNQ(2, 0), n1, n2, 4},
        {"03:00-06:00 after midnight", 1 + HoraNQ(3, 0), 1 + HoraNQ(6, 0), n1, n2, 2},
        {"04:00-08:00 in the morning", HoraNQ(4, 0), HoraNQ(8, 0), n1, n2, 1},
        {"01:00-03:00 counts to its own end", HoraNQ(1, 0), HoraNQ(3, 0), n1, n2, 2},
        {"06:00-08:00 after the window", HoraNQ(6, 0), HoraNQ(8, 0), n1, n2, 0},
        {"20:00-23:30 into the window", HoraNQ(20, 0), HoraNQ(23, 30), n1, n2, 1.5},
        {"no window: every hour", HoraNQ(8, 0), HoraNQ(12, 10), 0, 0, 4.17},
        {"18:00-23:20", HoraNQ(18, 0), HoraNQ(23, 20), n1, n2, 1.33},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The expected values are rounded to two decimals: 08:00-12:10 is 4.1667 hours and reads
        // 4.17, and 22:00-23:20 is 1.3333 and reads 1.33.
        EXPECT_DOUBLE_EQ(NoturnasNQ(c.s, c.e, c.ini, c.fim), c.horas);
    }
    // Four hours held as a day fraction that falls a hair short still read 4:00.
    EXPECT_DOUBLE_EQ(TQHDiasMGR::ParteNoturnaEmHoras(4.0 / 24 - 1e-12), 4.0);
}

TEST_F(NoturnasQuadroTest, NightHoursOfTheTerminationPeriod) {
    // Monday 22:00-02:00 and 03:00-06:00 (6 h), Tuesday 04:00-08:00 (1 h), Thursday 22:00-23:00 (1 h).
    const std::vector<ParNQ> pares = {{1, 10, 1, "22:00", "02:00"}, {1, 10, 2, "03:00", "06:00"},
                                      {2, 11, 1, "04:00", "08:00"}, {4, 12, 1, "22:00", "23:00"},
                                      {0, 0, 0, "00:00", "00:00"}};
    // Each absence is valued by the schedule of its weekday: 29 February 2024 is a Thursday, 4 and
    // 11 March are Mondays, 5 and 12 March are Tuesdays. Only entries with discount type 0 count,
    // and a day with entries of two types is counted once.
    ScriptNQ({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 1, 202402, '2024-02-29', 1, 0)",
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 1, 202403, '2024-03-04', 1, 0)",
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 1, 202403, '2024-03-05', 1, 0)",
              // Monday 11: one entry of another discount type, then one of type 0.
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 1, 202403, '2024-03-11', 1, 1)",
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 1, 202403, '2024-03-11', 2, 0)",
              // Tuesday 12: another discount type only.
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 1, 202403, '2024-03-12', 1, 1)",
              // Another employee's absence is not read.
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDTIPODESCFAL) "
              "values (1, 2, 202403, '2024-03-07', 1, 0)"});
    struct Caso {
        const char* nome;
        int fechamento;
        const char* admissao;
        const char *ini, *fim;
        // perdidas is the night hours of the absence days within the period; semana is those of
        // one full week of the schedule, which neither the period nor the absences change.
        double perdidas, semana;
    };
    // From 1 March the absences on the 4th, 5th and 11th give 6 + 1 + 6 = 13. Closing day 28
    // starts the period on 29 February and adds that Thursday's hour, 14. Admission on 5 March
    // drops the first Monday, 7. Without a window Monday is worth 7 hours and Tuesday 4, so 7 + 4
    // + 7 = 18. The 00:00-00:00 row adds nothing in any case.
    const std::vector<Caso> casos = {
        {"month from the 1st", 0, "2020-01-01", "22:00:00", "05:00:00", 13, 8},
        {"closing day 28: from the 29th before", 28, "2020-01-01", "22:00:00", "05:00:00", 14, 8},
        {"closing day 29: from the 1st", 29, "2020-01-01", "22:00:00", "05:00:00", 13, 8},
        {"admitted after the start", 0, "2024-03-05", "22:00:00", "05:00:00", 7, 8},
        {"no night window", 0, "2020-01-01", "00:00:00", "00:00:00", 2 * 7 + 4, 7 + 4 + 1},
    };
    TComponent owner;
    TQHDiasMGR* m = TQHDiasMGR::CreateMgr(&owner, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The manager is loaded with the literal rows first, because GetHorasNoturnas works on the
        // rows it currently holds; only the absences are in the tables.
        m->CommandTextInMemory(ReciboNQ(pares, c.fechamento, c.admissao, c.ini, c.fim));
        const std::vector<Currency> r = m->GetHorasNoturnas(202403);
        // The order is fixed: 0 and 1 are the increased hours of the absences and of the week, 2
        // and 3 the same two before the increase.
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[2], Currency(c.perdidas));
        EXPECT_EQ(r[3], Currency(c.semana));
        // The increased values are rounded to four decimals, the precision of Currency: 13 *
        // 1.1333333 gives 14.7333 and 8 * 1.1333333 gives 9.0667.
        EXPECT_EQ(r[0], Currency(std::round(c.perdidas * 1.1333333 * 10000) / 10000));
        EXPECT_EQ(r[1], Currency(std::round(c.semana * 1.1333333 * 10000) / 10000));
    }
    // A single four-hour pair gives exactly 4.0000.
    m->CommandTextInMemory(ReciboNQ({{3, 13, 1, "22:00", "02:00"}}, 0, "2020-01-01", "22:00:00", "05:00:00"));
    // Currency is compared exactly, so a trace of the day fraction 4 / 24 left in the result would
    // fail here.
    EXPECT_EQ(m->GetHorasNoturnas(202403)[3], Currency(4));
    // No rows and just one column: the four zeros have to come back without the other columns
    // being needed.
    m->CommandTextInMemory("select first 0 1 BDCODEMP from rdb$database");
    EXPECT_EQ(m->GetHorasNoturnas(202403), std::vector<Currency>(4, Currency(0)));
}

// Schedule 10 has three pairs and schedule 11 one, so the board gets entry and exit columns up to
// number 3 and leaves them null on the days with fewer pairs.
TEST_F(NoturnasQuadroTest, WeeklyBoardAsWideAsTheBusiestDay) {
    ScriptNQ({"insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDSEGUNDAFA) values (1, 1, 'TRUE')",
              "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDQUADROFLEXIVEL) values (1, 2, 'TRUE')",
              "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (10, 'Três pares')",
              "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH) values (11, 'Um par')",
              "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '10:00')",
              "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '10:15', '12:00')",
              "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 3, '13:00', '17:30')",
              "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI, BDINTERVALO, BDHORAFLEX) "
              "values (11, 1, '08:00', '12:00', '01:00', '06:00')",
              "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 1, 10)",
              "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 2, 11)",
              "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH) values (1, 1, 0)",
              "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 2, 1, 11)"});
    TComponent owner;
    TQHDiasMGR* m = TQHDiasMGR::CreateMgr(&owner, true);
    // The weekday argument -1 asks for the whole week; a weekday number limits the board to that
    // day, as in the call for time table 2.
    m->SelectHorariosDiariosQuadro(1, 1, false, -1, true);
    EXPECT_TRUE(m->TemCampo("BDQHHSENT3"));
    EXPECT_FALSE(m->TemCampo("BDQHHSENT4"));
    std::vector<std::string> linhas;
    // Each row becomes one text of weekday, its name, first entry, third exit, hours and the
    // Monday flag. A null third exit shows as a dash, which tells a missing pair from a filled
    // one.
    for (m->First(); !m->Eof(); m->Next())
        linhas.push_back(m->FN("BDDIASEMQH").AsString() + "|" + m->FN("BDDESCSEMANA").AsString() + "|" +
                         (m->FN("BDQHHSENT1").IsNull() ? "" : m->FN("BDQHHSENT1").AsString()) + "|" +
                         (m->FN("BDQHHSSAI3").IsNull() ? "-" : m->FN("BDQHHSSAI3").AsString()) + "|" +
                         m->FN("BDQTDHORAS").AsString() + "|" + (m->FN("BDSEGUNDA").AsBoolean() ? "S" : "N"));
    // Three weekdays, Sunday without a schedule included, and a closing row.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[1].substr(0, 2), "1|");
    EXPECT_NE(linhas[1].find("|08:00"), std::string::npos);
    // 2:00 + 1:45 + 4:30 make 08:15. The S comes from the time table's own Monday column and is
    // repeated on the Tuesday row.
    EXPECT_NE(linhas[1].find("|17:30:00|08:15|S"), std::string::npos) << linhas[1];
    // Schedule 11 has a flexible time of 06:00, but time table 1 is not flexible, so the plain
    // 08:00-12:00 counts as 04:00.
    EXPECT_NE(linhas[2].find("|-|04:00|S"), std::string::npos) << linhas[2];
    // 99 stands in the weekday column of the totals row, after the real days: 08:15 + 04:00 =
    // 12:15.
    EXPECT_EQ(linhas[3].substr(0, 3), "99|");
    EXPECT_NE(linhas[3].find("|12:15|"), std::string::npos) << linhas[3];
    // Nothing of the board reaches the table.
    m->Commit();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) N from KRH_BASE_TQH_DIAS");
    // Four are the rows the script inserted, three of time table 1 and one of time table 2; a
    // posted totals row would make it five.
    EXPECT_EQ(q->FN("N").AsInteger(), 4);
    // A flexible time table shows the break and the flexible hours; one weekday only.
    m->SelectHorariosDiariosQuadro(1, 2, false, 1, false);
    ASSERT_EQ(m->RecordCount(), 1);
    // The same schedule 11 now shows its flexible 06:00, because time table 2 is marked flexible.
    EXPECT_EQ(m->FN("BDQTDHORAS").AsString(), "06:00");
    // A time table without pairs: the empty board.
    m->SelectHorariosDiariosQuadro(1, 9, false, -1, true);
    // Time table 9 does not exist, and then not even the totals row is made.
    EXPECT_TRUE(m->IsEmpty());
}

TEST_F(NoturnasQuadroTest, LayoutOneIsNeverDeleted) {
    TComponent owner;
    auto* l = TKRHP_BASE_IMPPONTOMGR::CreateMgr(&owner, true);
    l->Select_Max_CodImpPonto();
    // Despite its name, the column holds the next free code: 1 for an empty table, and 3 once
    // layouts 1 and 2 exist.
    EXPECT_EQ(l->FN("MAX_BDCODIMPPONTO").AsInteger(), 1);
    ScriptNQ({"insert into KRHP_BASE_IMPPONTO (BDCODIMPPONTO, BDDESCIMPPONTO) values (1, 'Relogio Padrao')",
              "insert into KRHP_BASE_IMPPONTO (BDCODIMPPONTO, BDDESCIMPPONTO) values (2, 'Outro')"});
    l->Select_Max_CodImpPonto();
    EXPECT_EQ(l->FN("MAX_BDCODIMPPONTO").AsInteger(), 3);
    // Messages are collected across calls, so the list is cleared before the refusals are counted.
    LimpaDialogosRegistrados();
    l->Select_Edit(1);
    // LiberaExclusao judges the layout loaded by the Select_Edit before it. The refusal both
    // returns false and registers one message, in which each word of the description carries a ^.
    EXPECT_FALSE(l->LiberaExclusao());
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "O formato: \"^Relogio ^Padrao\" Não pode ser excluído do sistema!");
    l->Select_Edit(2);
    EXPECT_TRUE(l->LiberaExclusao());
    // Still one: a permitted deletion asks and reports nothing.
    EXPECT_EQ(DialogosRegistrados().size(), 1u);

    // Punch positions posted one by one and committed together.
    auto* b = TKRHP_BASE_IMPPONTO_BATIDAMGR::CreateMgr(&owner, true);
    b->Select_Edit(2);
    b->PostImpPontoBatidas(2, 1, 10, 14);
    b->PostImpPontoBatidas(2, 2, 15, 19);
    b->CommitImpPontoBatidas();
    // Selecting again checks what was stored rather than the rows still held from the posting.
    b->Select_Edit(2);
    EXPECT_EQ(b->RecordCount(), 2);
    b->DeleteImpPontoBatidas(2);
    b->Select_Edit(2);
    EXPECT_TRUE(b->IsEmpty());
}

TEST_F(NoturnasQuadroTest, PlansAndItemsWithCodesFromTheKeyService) {
    TComponent owner;
    const int plano = TKRH_BASE_TPLACONFVERBAPONTOMGR::GetCodigo_PlanoConfVerbaPonto();
    // Two calls differ although no plan was inserted between them, so the code is taken when it is
    // handed out and not derived from the rows of the table.
    EXPECT_NE(TKRH_BASE_TPLACONFVERBAPONTOMGR::GetCodigo_PlanoConfVerbaPonto(), plano);
    const int item = TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::GetOrdem_PlanoConfVerbaPontoItem(plano);
    ScriptNQ({"insert into KRH_BASE_TPLACONFVERBAPONTO (BDCODPLACONF, BDDESCRICAO) values (" + std::to_string(plano) +
                  ", 'Plano')",
              "insert into KRH_BASE_TPLACONFVERBAPONTOITEM (BDCODPLACONF, BDORDEM, BDCODVERBAARQ) values (" +
                  std::to_string(plano) + ", " + std::to_string(item) + ", 55)",
              "insert into KRH_BASE_TPLANOIMPPONTO (BDCODPPTO, BDCODPLACONF) values (3, " + std::to_string(plano) + ")"});
    // The item number is drawn for a given plan and keeps rising, so a later item sorts after the
    // earlier ones.
    EXPECT_GT(TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::GetOrdem_PlanoConfVerbaPontoItem(plano), item);
    auto* p = TKRH_BASE_TPLACONFVERBAPONTOMGR::CreateMgr(&owner, false);
    p->Select_Consulta(0);
    // Code 0 means no filter: the statement has no where clause at all, and a plan with code 0
    // could not be asked for this way.
    EXPECT_EQ(p->GetCommandText(), "Select * from KRH_BASE_TPLACONFVERBAPONTO order by BDCODPLACONF");
    EXPECT_EQ(p->RecordCount(), 1);
    auto* i = TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::CreateMgr(&owner, false);
    i->Select_Consulta(0, 0);
    EXPECT_EQ(i->RecordCount(), 1);
    // The item was inserted without a description; the text shown is that of the plan it belongs
    // to.
    EXPECT_EQ(i->FN("BDDESCRICAO").AsString(), "Plano");
    i->Select_Consulta(plano, item + 100);
    EXPECT_TRUE(i->IsEmpty());
    // 3 is the code of the import plan, not of the rule plan: the items are reached through the
    // BDCODPLACONF that import plan names.
    i->Select_ImportacaoPonto(3);
    EXPECT_EQ(i->FN("BDCODVERBAARQ").AsInteger(), 55);
}
