// Weekly-rest weeks: the weeks of a payroll period by closing day and rule, the rest days each can
// lose (weekly rest and the holidays that apply to the employee, a termination cutting them), the
// booking of absences in days and hours with the caps, and the totals.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calc/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "time/uQHDiasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace ondrel {
// Currency values in failure messages as numbers.
inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.ToDouble(); }
}  // namespace ondrel

namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
// Leaves out the year, which keeps the expected texts in the tables short.
std::string DM(TDateTime d) { return FormatDateTime("dd/mm", d); }

// Sunday rest, weeks from Monday.
TDadosSemanaDSR Padrao() {
    // Weekdays run from 0 for Sunday to 6 for Saturday. The city, state and union codes are the
    // ones the holiday cases match or miss on purpose. Fields not set here keep the defaults of
    // TDadosSemanaDSR.
    TDadosSemanaDSR d;
    d.DiaDescanso = 0;
    d.InicioSemana = 1;
    d.CodCid = 10;
    d.CodUF = 35;
    d.CodSind = 5;
    return d;
}

// A competence's weeks over the given data.
struct Semanas {
    // Lista is built with pointers to Pri and Ult, so these must stay declared before it: members
    // are initialised in the order of their declaration.
    TDateTime_QEV Pri, Ult;
    TListaSemanaDSR Lista;
    TDateTime IniFaltas, FimFaltas;
    Semanas(int ano, int mes, const TDadosSemanaDSR& d, bool lancaFaltas = false, TDateTime rescisao = TDateTime())
        : Pri(nullptr, double(D(ano, mes, 1))),
          Ult(nullptr, double(D(ano, mes, DaysInAMonth(ano, mes)))),
          Lista(nullptr, nullptr, nullptr, nullptr, &Pri, &Ult) {
        // ExecuteDados takes the employee's data ready-made, which is why the four managers can be
        // null. It builds the weeks and also fills IniFaltas and FimFaltas, the period in which
        // absences count.
        Lista.ExecuteDados(d, IniFaltas, FimFaltas, lancaFaltas, rescisao);
    }
    // "dd/mm-dd/mm:rest days" per week.
    std::string Texto() const {
        // The number after the colon is the week's count of rest days, so "27/02-05/03:1" is a
        // week with one. No weeks give an empty text.
        std::string r;
        for (int i = 0; i < Lista.Count(); ++i) {
            const TSemanasDSR* s = Lista.Semana(i);
            if (!r.empty()) r += " ";
            r += DM(s->FDataIni->GetData()) + "-" + DM(s->FDataFim->GetData()) + ":" + std::to_string(s->FTotDomFer);
        }
        return r;
    }
    std::string Faltas() const { return DM(IniFaltas) + "-" + DM(FimFaltas); }
    // Finds the week that holds a date, first and last day included, or null when the date lies in
    // none. The week belongs to Lista, so the pointer must not be used after this object is gone.
    const TSemanasDSR* Da(TDateTime d) const {
        for (int i = 0; i < Lista.Count(); ++i) {
            const TSemanasDSR* s = Lista.Semana(i);
            if (s->FDataIni->GetData() <= d && d <= s->FDataFim->GetData()) return s;
        }
        return nullptr;
    }
};

// A zero code means no restriction, so a holiday with all three left at zero is national.
TFeriadoDSR Feriado(TDateTime d, int sind = 0, int cid = 0, int uf = 0) { return {d, sind, cid, uf}; }

}  // namespace

// A week belongs to the period in which its rest day falls, under the tdeMesAtual rule. For March
// 2023 with Sunday rest, 27/02-05/03 is in although it starts in February, and 27/03-02/04 is out
// because its Sunday is in April. Entering absences to the month's end adds 20/03-26/03 to the
// weeks of closing day 20, yet leaves the absence period ending on 20/03.
TEST(SemanasDSR, WeeksPerClosingDayAndRule) {
    struct Caso {
        const char* nome;
        int ano, mes, fecha;
        TTipoDSREmp regra;
        bool lancaFaltas;
        int descanso, inicio;
        const char *semanas, *faltas;
    } casos[] = {
        {"calendar month", 2023, 3, 0, tdeMesAtual, false, 0, 1,
         "27/02-05/03:1 06/03-12/03:1 13/03-19/03:1 20/03-26/03:1", "01/03-31/03"},
        {"closing day 31 is the calendar month", 2023, 3, 31, tdeMesAtual, false, 0, 1,
         "27/02-05/03:1 06/03-12/03:1 13/03-19/03:1 20/03-26/03:1", "01/03-31/03"},
        {"closing day 20", 2023, 3, 20, tdeMesAtual, false, 0, 1,
         "20/02-26/02:1 27/02-05/03:1 06/03-12/03:1 13/03-19/03:1", "21/02-20/03"},
        {"closing day 20, absences entered to the month's end", 2023, 3, 20, tdeMesAtual, true, 0, 1,
         "20/02-26/02:1 27/02-05/03:1 06/03-12/03:1 13/03-19/03:1 20/03-26/03:1", "21/02-20/03"},
        {"closing day 29 in February ends on its last day", 2023, 2, 29, tdeMesAtual, false, 0, 1,
         "30/01-05/02:1 06/02-12/02:1 13/02-19/02:1 20/02-26/02:1", "31/01-28/02"},
        {"closing day 28 in a 28-day February", 2023, 2, 28, tdeMesAtual, false, 0, 1,
         "30/01-05/02:1 06/02-12/02:1 13/02-19/02:1 20/02-26/02:1", "31/01-28/02"},
        {"following week's rest", 2023, 3, 0, tdeMesSubsequente, false, 0, 1,
         "20/02-26/02:1 27/02-05/03:1 06/03-12/03:1 13/03-19/03:1 20/03-26/03:0", "01/03-31/03"},
        {"rest on Saturday, weeks from Sunday", 2023, 3, 0, tdeMesAtual, false, 6, 0,
         "26/02-04/03:1 05/03-11/03:1 12/03-18/03:1 19/03-25/03:1", "01/03-31/03"},
        {"no schedule rows: no rest weekday, no week", 2023, 3, 0, tdeMesAtual, false, -1, 1, "", "01/03-31/03"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts each case from fresh data, so nothing set for one case carries over to the next.
        TDadosSemanaDSR d = Padrao();
        d.FechaMes = c.fecha;
        d.TipoDSR = c.regra;
        d.DiaDescanso = c.descanso;
        d.InicioSemana = c.inicio;
        Semanas s(c.ano, c.mes, d, c.lancaFaltas);
        EXPECT_EQ(s.Texto(), c.semanas);
        // The absence period is worked out even when there is no rest weekday and hence no week,
        // as the last case shows.
        EXPECT_EQ(s.Faltas(), c.faltas);
    }
}

// The week 06/03-12/03 has its Sunday, and each holiday that applies adds a day. A union code is
// decisive: a row of another union does not count even when it names the company's city.
TEST(SemanasDSR, HolidaysThatApplyToTheEmployee) {
    const TDateTime quarta = D(2023, 3, 8);
    struct Caso {
        const char* nome;
        std::vector<TFeriadoDSR> feriados;
        bool cidadeTomador, comAlocacoes;
        // Counts distinct dates, not holiday rows. A holiday on Sunday 12/03 leaves 1, a national
        // and a city row on 08/03 give 2, and holidays on 08/03 and 10/03 give 3.
        int restDays;   // of the week 06/03-12/03 (its Sunday is 1)
    } casos[] = {
        {"national", {Feriado(quarta)}, false, false, 2},
        {"the employee's union", {Feriado(quarta, 5)}, false, false, 2},
        {"another union", {Feriado(quarta, 6)}, false, false, 1},
        {"another union naming the company's city", {Feriado(quarta, 6, 10)}, false, false, 1},
        {"the company's city", {Feriado(quarta, 0, 10)}, false, false, 2},
        {"another city", {Feriado(quarta, 0, 11)}, false, false, 1},
        {"the company's state", {Feriado(quarta, 0, 0, 35)}, false, false, 2},
        {"another state", {Feriado(quarta, 0, 0, 33)}, false, false, 1},
        {"on the rest weekday: one rest day", {Feriado(D(2023, 3, 12))}, false, false, 1},
        {"a national and a city row of one day: one rest day", {Feriado(quarta), Feriado(quarta, 0, 10)}, false, false, 2},
        {"two holidays", {Feriado(quarta), Feriado(D(2023, 3, 10), 0, 0, 35)}, false, false, 3},
        {"outside the week", {Feriado(D(2023, 3, 13))}, false, false, 1},
        {"city of the allocation in force", {Feriado(quarta, 0, 77)}, true, true, 2},
        {"company's city while allocated elsewhere", {Feriado(quarta, 0, 10)}, true, true, 1},
        {"city holidays without an allocation list", {Feriado(quarta, 0, 10)}, true, false, 1},
        {"state holidays do not depend on the allocation", {Feriado(quarta, 0, 0, 35)}, true, false, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDadosSemanaDSR d = Padrao();
        d.Feriados = c.feriados;
        // With this flag set, a city holiday is matched against the allocation in force on its own
        // date. For 08/03 that is the one from 01/03, city 77, since the next starts on 09/03.
        // Without an allocation list no city holiday counts, while state holidays are not
        // affected.
        d.ConsideraCidadeTomador = c.cidadeTomador;
        d.TemAlocacoes = c.comAlocacoes;
        // Allocated to city 77 from 01/03; to a company city row (0) from 09/03.
        if (c.comAlocacoes) d.Alocacoes = {{D(2023, 1, 1), 0}, {D(2023, 3, 1), 77}, {D(2023, 3, 9), 0}};
        Semanas s(2023, 3, d);
        ASSERT_NE(s.Da(quarta), nullptr);
        EXPECT_EQ(s.Da(quarta)->FTotDomFer, c.restDays);
        // The total and the list of dates must agree, since the total feeds the loss in days and
        // the dates are handed out by ListaDatasDSR.
        EXPECT_EQ(s.Da(quarta)->CountDatasDSR(), c.restDays);
    }
    // Before the first allocation the company's city is the employee's.
    TDadosSemanaDSR d = Padrao();
    d.Feriados = {Feriado(quarta, 0, 10)};
    d.ConsideraCidadeTomador = d.TemAlocacoes = true;
    // The first allocation starts the day after the holiday, so on 08/03 the company's city 10
    // still applies and the week has 1 + 1 = 2 rest days.
    d.Alocacoes = {{D(2023, 3, 9), 77}};
    // The temporary object lives until the end of the whole statement, so the week's pointer is
    // still good when its total is read.
    EXPECT_EQ(Semanas(2023, 3, d).Da(quarta)->FTotDomFer, 2);
}

// When the termination falls on the last working day of the week, the rest dates after it are
// kept: a Friday if Saturday is compensated, a Saturday if Saturday is worked. In the other cases
// the later dates are dropped, but a holiday on the termination day itself stays, as 18/03 does in
// the last case.
TEST(SemanasDSR, TerminationCutsTheLastWeek) {
    // Holidays on Tuesday 14/03 and Saturday 18/03; the week is 13/03 to 19/03.
    struct Caso {
        const char* nome;
        TDateTime rescisao;
        bool sabadoCompensado, sabadoTrabalhado;
        const char* datas;
    } casos[] = {
        {"on a Wednesday: only what falls before it", D(2023, 3, 15), true, false, "14/03/2023"},
        {"on a Friday, Saturday compensated: the rest after it counts", D(2023, 3, 17), true, false,
         "14/03/2023 18/03/2023 19/03/2023"},
        {"on a Friday, Saturday not compensated", D(2023, 3, 17), false, false, "14/03/2023"},
        {"on a Saturday, Saturday worked", D(2023, 3, 18), false, true, "14/03/2023 18/03/2023 19/03/2023"},
        {"on a Saturday, Saturday off", D(2023, 3, 18), true, false, "14/03/2023 18/03/2023"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDadosSemanaDSR d = Padrao();
        d.Feriados = {Feriado(D(2023, 3, 14)), Feriado(D(2023, 3, 18))};
        d.SabadoCompensado = c.sabadoCompensado;
        d.SabadoTrabalhado = c.sabadoTrabalhado;
        Semanas s(2023, 3, d, false, c.rescisao);
        // The weeks and the absences end on the Sunday after the termination.
        EXPECT_EQ(s.Faltas(), "01/03-19/03");
        // Takes the last week from the text: it starts after the last blank, and its 11 characters
        // leave off the colon and the count.
        EXPECT_EQ(s.Texto().substr(s.Texto().rfind(' ') + 1, 11), "13/03-19/03");
        const TSemanasDSR* w = s.Da(D(2023, 3, 15));
        ASSERT_NE(w, nullptr);
        std::string datas;
        // The dates are in calendar order with the year, the Sunday included where it is kept.
        for (int i = 0; i < w->FListaDatasDSR->Count(); ++i) datas += (i ? " " : "") + (*w->FListaDatasDSR)[i];
        EXPECT_EQ(datas, c.datas);
    }
}

// Each case books its absences in the given order and reads six totals. A day's absence costs all
// rest days of its week once, however many days are missed, so 07/03 and 14/03 together cost 2 + 1
// = 3. Hours add up until they pass the week's rest hours.
TEST(SemanasDSR, BookingAbsencesInDaysAndHours) {
    // Week 06/03-12/03 has two rest days (a holiday on 08/03 and the Sunday); the daily hours are 8.
    struct Falta {
        TDateTime data;
        // Decides how an absence counts: tdfDias loses the week's rest days, tdfHoras adds hours,
        // and tdfNenhuma adds nothing to any total.
        TTipoDSRFalta tipo;
        double horas;
        // Undue loss is also part of the ordinary totals: 3 undue hours and 2 others give 5 hours,
        // 3 of them undue. Undue days need every absence of the week to be undue. Suspension
        // differs between units: a suspension day moves the 2 days out of the ordinary total,
        // while suspension hours stay in it, so 2 + 1 + 1.5 gives 4.5 with 3.5 as suspension.
        bool indevida, suspensao;
    };
    struct Caso {
        const char* nome;
        std::vector<Falta> faltas;
        // Expected results in the order in which RetornaDSR fills its arguments: days and hours,
        // then undue days and hours, then suspension days and hours.
        double dias, horas, diasIndev, horasIndev, diasSusp, horasSusp;
    } casos[] = {
        {"a day", {{D(2023, 3, 7), tdfDias, 8, false, false}}, 2, 0, 0, 0, 0, 0},
        {"hours", {{D(2023, 3, 7), tdfHoras, 3, false, false}}, 0, 3, 0, 0, 0, 0},
        {"hours beyond the week's rest hours become its rest days",
         {{D(2023, 3, 7), tdfHoras, 10, false, false}, {D(2023, 3, 9), tdfHoras, 7, false, false}}, 2, 0, 0, 0, 0, 0},
        {"hours up to the week's rest hours stay hours",
         {{D(2023, 3, 7), tdfHoras, 10, false, false}, {D(2023, 3, 9), tdfHoras, 6, false, false}}, 0, 16, 0, 0, 0, 0},
        {"a day after hours replaces them",
         {{D(2023, 3, 7), tdfHoras, 3, false, false}, {D(2023, 3, 9), tdfDias, 8, false, false}}, 2, 0, 0, 0, 0, 0},
        {"hours after a day change nothing",
         {{D(2023, 3, 7), tdfDias, 8, false, false}, {D(2023, 3, 9), tdfHoras, 3, false, false}}, 2, 0, 0, 0, 0, 0},
        {"a second day in the week changes nothing",
         {{D(2023, 3, 7), tdfDias, 8, false, false}, {D(2023, 3, 9), tdfDias, 8, false, false}}, 2, 0, 0, 0, 0, 0},
        {"days in two weeks", {{D(2023, 3, 7), tdfDias, 8, false, false}, {D(2023, 3, 14), tdfDias, 8, false, false}},
         3, 0, 0, 0, 0, 0},
        {"every absence undue: the undue loss",
         {{D(2023, 3, 7), tdfDias, 8, true, false}, {D(2023, 3, 9), tdfDias, 8, true, false}}, 2, 0, 2, 0, 0, 0},
        {"one absence not undue: no undue loss in days",
         {{D(2023, 3, 7), tdfDias, 8, true, false}, {D(2023, 3, 9), tdfDias, 8, false, false}}, 2, 0, 0, 0, 0, 0},
        {"a suspension day", {{D(2023, 3, 7), tdfDias, 8, false, true}}, 0, 0, 0, 0, 2, 0},
        {"undue hours are reported apart from the week's hours",
         {{D(2023, 3, 7), tdfHoras, 3, true, false}, {D(2023, 3, 9), tdfHoras, 2, false, false}}, 0, 5, 0, 3, 0, 0},
        {"suspension hours, the first one too",
         {{D(2023, 3, 7), tdfHoras, 2, false, true}, {D(2023, 3, 9), tdfHoras, 1, false, false},
          {D(2023, 3, 10), tdfHoras, 1.5, false, true}},
         0, 4.5, 0, 0, 0, 3.5},
        {"an absence without rest loss keeps the week out", {{D(2023, 3, 7), tdfNenhuma, 8, false, false}}, 0, 0, 0, 0,
         0, 0},
        {"outside every week", {{D(2023, 3, 30), tdfDias, 8, false, false}}, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDadosSemanaDSR d = Padrao();
        // With two rest days of 8 hours the limit is 16 hours. Absences of 10 + 6 just reach it
        // and stay hours; 10 + 7 exceed it and become 2 days with no hours left.
        d.Feriados = {Feriado(D(2023, 3, 8))};
        Semanas s(2023, 3, d);
        for (const Falta& f : c.faltas)
            s.Lista.VerificaData(Currency(8), f.data, Currency(f.horas), f.tipo, s.IniFaltas, f.indevida, f.suspensao);
        Currency r[6];
        // The false selects decimal hours; the next test passes true for clock notation. The last
        // argument is the daily hours, the same 8 used in booking.
        s.Lista.RetornaDSR(r[0], r[1], r[2], r[3], r[4], r[5], false, Currency(8));
        EXPECT_EQ(r[0], Currency(c.dias));
        EXPECT_EQ(r[1], Currency(c.horas));
        EXPECT_EQ(r[2], Currency(c.diasIndev));
        EXPECT_EQ(r[3], Currency(c.horasIndev));
        EXPECT_EQ(r[4], Currency(c.diasSusp));
        EXPECT_EQ(r[5], Currency(c.horasSusp));
        // The totals are recomputed on every call.
        Currency again[6];
        s.Lista.RetornaDSR(again[0], again[1], again[2], again[3], again[4], again[5], false, Currency(8));
        EXPECT_EQ(again[0], r[0]);
        EXPECT_EQ(again[1], r[1]);
    }
}

TEST(SemanasDSR, ClockHoursAndTheHolidayBeforeTheClosingPeriod) {
    // Clock notation: hours come as whole minutes; undue and suspension hours go back as decimal
    // hours for the caller's conversion to clock time, the week's hours as minutes.
    TDadosSemanaDSR d = Padrao();
    d.Feriados = {Feriado(D(2023, 3, 8))};
    {
        Semanas s(2023, 3, d);
        const Currency h = HorasToInteiro(Currency(8));
        // In clock notation 1.30 is one hour and thirty minutes, so 90 minutes are booked, and the
        // daily hours of 8 go in as 480.
        s.Lista.VerificaData(h, D(2023, 3, 7), HorasToInteiro(Currency(1.30)), tdfHoras, s.IniFaltas, true, false);
        Currency r[6];
        s.Lista.RetornaDSR(r[0], r[1], r[2], r[3], r[4], r[5], true, Currency(8));
        // The same absence shows in both units: 90 minutes in the week's hours, and 1.5 decimal
        // hours in the undue ones. A caller must convert the two differently.
        EXPECT_EQ(r[1], Currency(90));
        EXPECT_EQ(InteiroToHoras(r[1]), Currency(1.30));
        EXPECT_EQ(r[3], Currency(1.5));
        // Past the week's 16 hours (960 minutes): its two rest days.
        s.Lista.VerificaData(h, D(2023, 3, 9), Currency(900), tdfHoras, s.IniFaltas, false, false);
        s.Lista.RetornaDSR(r[0], r[1], r[2], r[3], r[4], r[5], true, Currency(8));
        // 90 + 900 = 990 minutes exceed 960, so the hours turn into the week's two rest days and
        // the total of hours falls back to zero.
        EXPECT_EQ(r[0], Currency(2));
        EXPECT_EQ(r[1], Currency(0));
    }
    // Closing day 20: the week 20/02-26/02 holds a holiday on 20/02, before the closing period
    // starts on 21/02. An absence dated before that start loses only the rest inside the period.
    d.FechaMes = 20;
    d.Feriados = {Feriado(D(2023, 2, 20))};
    // The absence of 22/02 lies inside the period and loses the holiday and the Sunday, 2 days.
    // The one of 20/02 lies before 21/02 and loses 2 - 1 = 1, the Sunday 26/02.
    for (auto [data, esperado] : {std::pair{D(2023, 2, 22), 2}, std::pair{D(2023, 2, 20), 1}}) {
        Semanas s(2023, 3, d);
        ASSERT_EQ(s.Da(data)->FTotFerAntesFecha, 1);
        // The start of the absence period goes in as an argument, since the date of the absence is
        // compared with it to decide whether the earlier holiday is left out.
        s.Lista.VerificaData(Currency(8), data, Currency(8), tdfDias, s.IniFaltas, false, false);
        Currency r[6];
        s.Lista.RetornaDSR(r[0], r[1], r[2], r[3], r[4], r[5], false, Currency(8));
        EXPECT_EQ(r[0], Currency(esperado));
    }
}

// Rest dates can be read repeatedly or taken once, and the list refuses a week it already has, so
// the same rest day is not handed out or counted twice.
TEST(SemanasDSR, RestDatesOfAWeekAndItsWeeksOnce) {
    TDadosSemanaDSR d = Padrao();
    d.Feriados = {Feriado(D(2023, 3, 8))};
    Semanas s(2023, 3, d);
    // Any date inside the week finds it; 09/03 is itself neither a holiday nor the rest day. With
    // false the dates stay in the week, so the next call still sees both.
    auto l = s.Lista.ListaDatasDSR(D(2023, 3, 9), false);
    EXPECT_EQ(l->CommaText(), "08/03/2023,12/03/2023");
    // With true the call still returns the two dates but removes them from the week, and so the
    // next call finds none.
    EXPECT_EQ(s.Lista.ListaDatasDSR(D(2023, 3, 9), true)->Count(), 2);
    EXPECT_EQ(s.Lista.ListaDatasDSR(D(2023, 3, 9), false)->Count(), 0);
    // A date outside every week gives an empty list rather than a null one.
    EXPECT_EQ(s.Lista.ListaDatasDSR(D(2023, 3, 30), false)->Count(), 0);

    TStringList datas;
    datas.Add("12/03/2023");
    const int n = s.Lista.Count();
    // A week with these dates already exists, so the call is ignored even though its rest total of
    // 5 differs.
    s.Lista.Add(D(2023, 3, 6), D(2023, 3, 12), 5, &datas, 0);
    EXPECT_EQ(s.Lista.Count(), n);
    s.Lista.Add(D(2023, 4, 3), D(2023, 4, 9), 1, &datas, 0);
    EXPECT_EQ(s.Lista.Count(), n + 1);
    // The accepted week takes the dates out of the caller's list. As it received one date, the
    // refused call before it must have left the list untouched.
    EXPECT_EQ(datas.Count(), 0);
    EXPECT_EQ(s.Lista.Semana(n)->CountDatasDSR(), 1);
}

TEST(SemanasDSR, ScheduleLookupsFromTheScheduleRows) {
    struct Caso {
        const char* nome;
        std::vector<std::array<int, 4>> linhas;   // weekday, rest kind, schedule code, flexible
        // The rest weekday comes from a row of rest kind 1 or a flexible one; the week starts on
        // the day after the kind 1 row. Rest on Friday, 5, starts weeks on 6, and rest on Saturday
        // starts them on 0. With a flexible Sunday and the rest on Monday, the rest weekday is 0
        // but the week starts on 2. Without rows the values are -1 and 1.
        int descanso, inicio;
        // Saturday counts as compensated when its row has kind 2 and also when it has no row. It
        // counts as worked when its row has kind 0. A Saturday that is the weekly rest is neither.
        bool sabComp, sabTrab;
    } casos[] = {
        {"no rows", {}, -1, 1, true, false},
        {"Sunday rest, Saturday compensated",
         {{0, 1, -1, 0}, {1, 0, 10, 0}, {2, 0, 10, 0}, {3, 0, 10, 0}, {4, 0, 10, 0}, {5, 0, 10, 0}, {6, 2, -1, 0}},
         0, 1, true, false},
        {"Saturday rest: weeks from Sunday", {{0, 0, 10, 0}, {1, 0, 10, 0}, {6, 1, -1, 0}}, 6, 0, false, false},
        {"Saturday worked", {{0, 1, -1, 0}, {1, 0, 10, 0}, {6, 0, 11, 0}}, 0, 1, false, true},
        {"no Saturday row", {{0, 1, -1, 0}, {1, 0, 10, 0}}, 0, 1, true, false},
        {"a flexible day is a rest weekday but starts no week", {{0, 0, 12, 1}, {1, 1, -1, 0}}, 0, 2, true, false},
        {"compensated days are neither", {{3, 2, -1, 0}, {5, 1, -1, 0}}, 5, 6, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows live in a dataset built in memory, so no select is run. The fields must be
        // defined before CreateDataSet, and only then can rows be appended.
        TDAOFactory q(nullptr, "dmRHConsulta", "tbQH", "QH", dtFireBird);
        TClientDataSet* ds = q.GetInstanceFactory();
        for (const char* n : {"BDCODEMP", "BDCODCOL", "BDDIASEMQH", "BDTIPODSR", "BDCODQHH", "BDHORFLEXIVEL"})
            ds->AddFieldDef(n, ftInteger);
        ds->CreateDataSet();
        auto add = [&](int col, const std::array<int, 4>& l) {
            q.Append();
            ds->FieldByName("BDCODEMP").SetAsInteger(1);
            ds->FieldByName("BDCODCOL").SetAsInteger(col);
            ds->FieldByName("BDDIASEMQH").SetAsInteger(l[0]);
            ds->FieldByName("BDTIPODSR").SetAsInteger(l[1]);
            ds->FieldByName("BDCODQHH").SetAsInteger(l[2]);
            ds->FieldByName("BDHORFLEXIVEL").SetAsInteger(l[3]);
            q.Post();
        };
        // This row makes Saturday a working day for employee 1. If LeDados did not filter by
        // employee, it would spoil the case without rows.
        add(1, {6, 0, 10, 0});   // another employee's row
        for (const auto& l : c.linhas) add(2, l);
        TDAOFactory col(nullptr, "dmRHConsulta", "tbCol", "COL", dtFireBird);
        for (const char* n : {"BDCODEMP", "BDCODCOL", "BDCODSINTRAB"}) col.GetInstanceFactory()->AddFieldDef(n, ftInteger);
        col.GetInstanceFactory()->CreateDataSet();
        for (int i = 1; i <= 2; ++i) {
            col.Append();
            col.FN("BDCODEMP").SetAsInteger(1);
            col.FN("BDCODCOL").SetAsInteger(i);
            // Gives employees 1 and 2 the unions 41 and 42, so the result tells which of them was
            // read.
            col.FN("BDCODSINTRAB").SetAsInteger(40 + i);
            col.Post();
        }
        // Leaves the cursor on employee 1. The union 42 expected below then proves that LeDados
        // finds the row of employee 2 itself and does not rely on the current position.
        col.First();
        TDateTime_QEV pri(nullptr, double(D(2023, 3, 1))), ult(nullptr, double(D(2023, 3, 31)));
        TListaSemanaDSR l(nullptr, nullptr, &q, &col, &pri, &ult);
        const TDadosSemanaDSR d = l.LeDados(1, 2, false, nullptr);
        EXPECT_EQ(d.DiaDescanso, c.descanso);
        EXPECT_EQ(d.InicioSemana, c.inicio);
        EXPECT_EQ(d.SabadoCompensado, c.sabComp);
        EXPECT_EQ(d.SabadoTrabalhado, c.sabTrab);
        EXPECT_EQ(d.CodSind, 42);
        // No closing day is supplied here, and the result is 0, the value that stands for the
        // calendar month in the week tests above.
        EXPECT_EQ(d.FechaMes, 0);
    }
}

// Execute over the managers the absence calculation hands it, on the schema: the holiday register
// and the employee's schedule rows of the competence.
class SemanasDSRBancoTest : public DbTest {
protected:
    // Removes what the test inserted, so that its holidays and schedule rows do not reach other
    // tests that use the same tables.
    void TearDown() override {
        Script({"delete from TFERIADOS", "delete from KRH_EMP_TCOL_VINCDIA", "delete from KRH_BASE_TQH_DIAS",
                "delete from KRH_BASE_TQH_HORARIO"});
    }
};

TEST_F(SemanasDSRBancoTest, ExecuteReadsHolidaysAndScheduleRows) {
    // The dates in these statements are written month first, so '03/08/2023' is 8 March. The
    // second holiday is tied to union 99, which is not the employee's, and must leave no trace in
    // the result.
    std::vector<std::string> s = {
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '03/08/2023', 'Nacional')",
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODSINTRAB) values (2, '03/09/2023', 'Sindicato', 99)",
        "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL) values (10, 'Comercial', 0)",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODQH, BDCODPQUA) values (1, 1, "
        "'01/01/2023', 1, 1)"};
    // Saturday the weekly rest, Sunday to Friday worked.
    for (int d = 0; d <= 6; ++d)
        s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDTIPODSR, BDCODQHH) values (1, 1, " +
                    std::to_string(d) + (d == 6 ? ", 1, null)" : ", 0, 10)"));
    Script(s);
    TComponent owner;
    TFeriadosMGR* feri = TFeriadosMGR::CreateMgr(&owner, false);
    // Competences are written as year and month in one number, so 202303 for both limits selects
    // March 2023. The schedule select below uses the same form.
    feri->SelectFer(202303, 202303);
    TQHDiasMGR* qh = TQHDiasMGR::CreateMgrFirst0(&owner, false);
    qh->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1", -1, 202303);
    TDateTime_QEV pri(nullptr, double(D(2023, 3, 1))), ult(nullptr, double(D(2023, 3, 31)));
    TDateTime_QEV ini, fim;
    // The employee dataset is null, so no union is known and the holiday of union 99 matches
    // nothing.
    TListaSemanaDSR l(nullptr, feri, qh, nullptr, &pri, &ult);
    // Unlike ExecuteDados, this entry reads holidays and schedule from the managers, so both
    // selects must have run before it. It writes the absence period into ini and fim, which start
    // without a date.
    l.Execute(1, 1, &ini, &fim, false, TDateTime(), false, false, nullptr);
    EXPECT_EQ(ini.GetData().Val, D(2023, 3, 1).Val);
    EXPECT_EQ(fim.GetData().Val, D(2023, 3, 31).Val);
    // March 2023 has Saturdays on 4, 11, 18 and 25, hence four weeks. The check is an ASSERT
    // because the lines after it index into the list.
    ASSERT_EQ(l.Count(), 4);
    // Weeks from Sunday to the Saturday rest; the national holiday counts, the union's does not.
    EXPECT_EQ(l.Semana(1)->FDataIni->GetData().Val, D(2023, 3, 5).Val);
    // The week 05/03-11/03 keeps the national holiday and the Saturday; 09/03, the union's day, is
    // absent.
    EXPECT_EQ(l.Semana(1)->FListaDatasDSR->CommaText(), "08/03/2023,11/03/2023");
}
