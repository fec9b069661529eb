// The closing of the month: overtime pay items by band, weekly-rest losses, the month card,
// absences paid back with overtime and the monthly bands.
#include <gtest/gtest.h>

#include "Codigos.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {
// Adds one overtime band to the rules: from `apos` hours on, the overtime goes to `verba`. An
// empty `apos` means that the band starts with the first minute. The returned pointer lets a test
// set further items by weekday on the same band.
TConfigDetPonto* Faixa(TConfigPontoQEV& c, TTipoHEPonto tipo, TTipoTotalDetPonto total, const char* apos, int verba) {
    TConfigDetPonto* d = c.AddConfigDet();
    d->wTipoHE = tipo;
    d->wTipoTotal = total;
    d->wHorasApos = apos;
    d->wVerbaUnica = verba;
    return d;
}

std::map<int, Currency> Cartao(const PontoTeste& p) {
    std::map<int, Currency> r;
    // An item may have several lines on the month card, so they are added up by code. Comparing
    // the whole map then also shows whether an unexpected code was posted.
    for (const auto& v : p.wCartaoPontoAgr) r[v.wVerba] += v.wReferencia;
    return r;
}

// Overtime of `minutos` after 17:00 on each of the given March weekdays.
void HorasExtras(DadosTeste& d, std::initializer_list<int> dias, int minutos) {
    // The last exit replaces the scheduled 17:00, so 60 minutes give 18:00. Keep `minutos` at 300
    // or less: beyond 22:00 the rest would be night overtime and go to another item.
    for (int dia : dias) d.Batidas(D(2024, 3, dia), "08:00 12:00 13:00 " + TTime_QEV::IncMinutes("17:00", minutos));
}
}  // namespace

// ---------------------------------------------------------------------- bands of a day
TEST(VerbaHE, BandsOfADay) {
    DadosTeste dados;
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        Faixa(c, hepNormal, tdpDiario, "", 70);
        Faixa(c, hepNormal, tdpDiario, "02:00", 71);
    };
    PontoTeste p(dados, "202403");
    // The day is built by hand with just a date and a type. GetVerbaHE is called directly here,
    // without loading or evaluating the month.
    TDataPonto dia(&p);
    dia.wData = D(2024, 3, 4);
    dia.wTipoSitFer = DiaNormal;
    // The 180 minutes are split at the two-hour mark, and the higher band comes first in the
    // result: 1 hour under 71, then 2 hours under 70. Code that reads the result by position
    // depends on this order.
    TVerbaHE r = p.GetVerbaHE(1, false, 180, &dia, 0, false, 180, 0, 0, 0);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Verba, 71);
    EXPECT_EQ(r[0].Horas, H(1));
    EXPECT_EQ(r[1].Verba, 70);
    EXPECT_EQ(r[1].Horas, H(2));
    // The fifth argument, 150, places these 60 minutes after overtime already counted in the day.
    // They start past the 120 minutes of the higher band, so the lower band gets nothing.
    r = p.GetVerbaHE(1, false, 60, &dia, 150, false, 60, 0, 0, 0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Verba, 71);
    EXPECT_EQ(r[0].Horas, H(1));
    EXPECT_EQ(p.wFunRef, "202403");
}

TEST(VerbaHE, OnlyAHigherBandLeavesThePlainItem) {
    DadosTeste dados;
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        Faixa(c, hepNormal, tdpDiario, "02:00", 71);
    };
    PontoTeste p(dados, "202403");
    TDataPonto dia(&p);
    dia.wData = D(2024, 3, 4);
    TVerbaHE r = p.GetVerbaHE(1, false, 90, &dia, 0, false, 90, 0, 0, 0);
    // With no band that starts at zero, 90 minutes do not reach the two hours and fall back to the
    // plain item, 1.5 hours under vHe. The monthly bands further down behave differently and drop
    // such minutes.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Verba, vHe);
    EXPECT_EQ(r[0].Horas, Currency::FromRaw(15000));
}

TEST(VerbaHE, WeekdayAndRestDayItemsOfABand) {
    DadosTeste dados;
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        TConfigDetPonto* d = Faixa(c, hepNormal, tdpDiario, "", 70);
        // An item set for a kind of day takes the place of the band's general one. Saturday 9
        // March gives 76 and Sunday 10 March gives 77, while Monday 4 March has no item of its own
        // and keeps 70.
        d->wVerbaSab = 76;
        d->wVerbaDescanso = 77;
    };
    PontoTeste p(dados, "202403");
    TDataPonto dia(&p);
    struct {
        TDateTime data;
        int verba;
    } casos[] = {{D(2024, 3, 4), 70}, {D(2024, 3, 9), 76}, {D(2024, 3, 10), 77}};
    for (const auto& c : casos) {
        dia.wData = c.data;
        TVerbaHE r = p.GetVerbaHE(1, false, 60, &dia, 0, false, 60, 0, 0, 0);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].Verba, c.verba) << DateToStr(c.data);
    }
}

TEST(VerbaHE, NightHoursConvertOnlyWhenTheEmployeeDoesNotAlready) {
    DadosTeste dados;
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wCalcHENot = true;
    };
    PontoTeste p(dados, "202403");
    EXPECT_EQ(p.fConvNorNot(Currency::FromRaw(5000)), Currency::FromRaw(5714));
    // The month's own record takes precedence over the general one. It is copied from Fun first so
    // that the conversion flag is the one field that differs between the two calculations.
    dados.FunPorMes["202403"] = dados.Fun;
    dados.FunPorMes["202403"].ConverteHoraNoturna = true;
    PontoTeste q(dados, "202403");
    // This employee's hours are already converted, so the value comes back unchanged; applying the
    // factor again would count the reduction of the night hour twice.
    EXPECT_EQ(q.fConvNorNot(Currency::FromRaw(5000)), Currency::FromRaw(5000));
}

TEST(Noturno, TheNightWindowNamesMinutesByTheirEnd) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    std::vector<std::string> dia = {"21:59", "22:00", "22:01"};
    struct {
        const char* hora;
        bool noturno;
    } casos[] = {{"22:00", false}, {"22:01", true}, {"05:00", true}, {"05:01", false}, {"03:00", true}};
    // 22:00 is the minute that ends at 22:00 and still belongs to the day, while 05:00 is the last
    // one of the night. From 22:01 to 05:00 this gives exactly 420 minutes, or 7 hours.
    for (const auto& c : casos)
        EXPECT_EQ(p.fVerificaNoturno(1, c.hora, D(2024, 3, 4), dia, false, false, true, true), c.noturno) << c.hora;
    // An empty start switches the night window off, so even 23:00 is no longer night.
    p.wConfigPonto->wHoraNotIni = "";
    EXPECT_FALSE(p.fVerificaNoturno(1, "23:00", D(2024, 3, 4), dia, false, false, true, true));
}

TEST(Noturno, NightExtendsIntoTheMorningOfAWorkThatCrossedIt) {
    // A night schedule 22:00-05:00 worked on to 07:00: the night goes on to the end of the
    // block, 05:01 to 07:00 included.
    DadosTeste dados;
    QuadroTeste q;
    for (int d = 1; d <= 5; ++d) q.Dias[size_t(d)] = "22:00 05:00";
    dados.Quadros[1] = q;
    PontoTeste p(dados, "202403");
    std::vector<std::string> dia;
    // Builds the name of each minute from 22:01 to 07:00. The end is tested by equality because
    // the names start again at 00:00 after midnight, so a comparison by order would stop the loop
    // at once.
    for (std::string h = "22:01";; h = TTime_QEV::IncMinutes(h, 1)) {
        dia.push_back(h);
        if (h == "07:00") break;
    }
    EXPECT_TRUE(p.fVerificaNoturno(1, "05:30", D(2024, 3, 4), dia, true, true, true, false));
    EXPECT_TRUE(p.fVerificaNoturno(1, "07:00", D(2024, 3, 4), dia, true, true, true, false));
    // The extension moves only the end of the night. The minute named 22:00 stays outside, as it
    // does in the plain window.
    EXPECT_FALSE(p.fVerificaNoturno(1, "22:00", D(2024, 3, 4), dia, true, true, true, false));
}

TEST(Almoco, LunchTests) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    // The break is read from the schedule, from 12:00 to 13:00 on this Monday. Sunday 3 March has
    // no schedule, so its lunch is 0 minutes and not an error.
    EXPECT_TRUE(p.fHorarioAlmoco(D(2024, 3, 4), "12:30"));
    EXPECT_FALSE(p.fHorarioAlmoco(D(2024, 3, 4), "13:01"));
    EXPECT_EQ(p.fMinutosAlmoco(D(2024, 3, 4)), 60);
    EXPECT_EQ(p.fMinutosAlmoco(D(2024, 3, 3)), 0);
}

// ---------------------------------------------------------------------- monthly bands
TEST(FaixasMes, MonthlyBandsSplitTheMonthsOvertime) {
    DadosTeste dados;
    VerbasBase(dados);
    // The overtime is spread over three days of 60 minutes, so no single day reaches two hours.
    // The second band can be reached only if the month is added up first.
    HorasExtras(dados, {4, 5, 6}, 60);  // 180 minutes of normal overtime
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        Faixa(c, hepNormal, tdpAgrupado, "00:00", 80);
        Faixa(c, hepNormal, tdpAgrupado, "02:00", 81);
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    auto m = Cartao(p);
    // The minute on which a monthly band starts already belongs to that band. Minutes 1 to 119 go
    // to item 80 and 120 to 180 to item 81, so the split is 119 and 61, unlike the daily bands,
    // where 180 minutes split into 120 and 60.
    EXPECT_EQ(m[80], Currency::FromRaw(19833));  // 119 minutes
    EXPECT_EQ(m[81], Currency::FromRaw(10167));  // 61 minutes
    EXPECT_FALSE(p.TemNoMes(vHe));
}

TEST(FaixasMes, MinutesBelowTheLowestBandAreDropped) {
    DadosTeste dados;
    VerbasBase(dados);
    // The month has 90 minutes, fewer than the 120 of its only band. They leave the month card
    // altogether instead of falling back to vHe, while the day's card still shows them.
    HorasExtras(dados, {4}, 90);
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        Faixa(c, hepNormal, tdpAgrupado, "02:00", 81);
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_FALSE(p.TemNoMes(vHe));
    EXPECT_FALSE(p.TemNoMes(81));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), Currency::FromRaw(15000));  // the day keeps it
}

// ---------------------------------------------------------------------- weekly rest
TEST(DSR, SameWeekAndFollowingWeek) {
    // A week runs from Monday to Sunday. The absence of Wednesday 6 March costs the rest of the
    // same week on the 10th or, in the other mode, the rest of the next week on the 17th.
    struct {
        bool seguinte;
        const char* domingo;
    } casos[] = {{false, "20240310"}, {true, "20240317"}};
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 6), "");
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wVerbaDescDSR = vDSR;
            r.wDSRSemanaSubsequente = c.seguinte;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.DiasCom(vDSR), (std::vector<std::string>{c.domingo})) << c.seguinte;
        EXPECT_EQ(p.RefMes(vDSR), H(1));
        EXPECT_EQ(p.RefMes(vNJDia), H(1));
    }
}

TEST(DSR, TwoAbsencesInOneWeekCostOneRestDay) {
    for (bool seguinte : {false, true}) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 5), "");
        dados.Batidas(D(2024, 3, 7), "");
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wVerbaDescDSR = vDSR;
            r.wDSRSemanaSubsequente = seguinte;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        // Days 5 and 7 belong to the same week, and a week has a single rest day to lose. The
        // absences themselves still count separately, so vNJDia shows 2.
        EXPECT_EQ(p.RefMes(vDSR), H(1)) << seguinte;
        EXPECT_EQ(p.RefMes(vNJDia), H(2));
    }
}

TEST(DSR, PreviousPeriodAbsenceCostsTheFirstSundayInTheFollowingWeekMode) {
    // Wednesday 21 February was an absence (stored on the previous period's card): the week
    // before the week of Sunday 3 March is discounted on that Sunday.
    DadosTeste dados;
    VerbasBase(dados);
    // The key is the date and the value gives the item and its quantity. The 21st lies in the week
    // of 19 to 25 February, just before the week that ends on 3 March, so the absence has to be
    // looked up outside the current period.
    dados.CartaoMesAnt["20240221"] = {{vNJDia, H(1)}};
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wVerbaDescDSR = vDSR;
        r.wDSRSemanaSubsequente = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.DiasCom(vDSR), (std::vector<std::string>{"20240303"}));
}

TEST(DSR, FollowingWeekSkipsWeeksBeforeTheAdmission) {
    // Admitted on Wednesday 6 March 2024: Sunday 10 would evaluate the week before the
    // admission's week and gets nothing; an absence on Thursday 7 costs Sunday 17.
    DadosTeste dados;
    VerbasBase(dados);
    dados.Fun.DataAdmissao = D(2024, 3, 6);
    dados.Batidas(D(2024, 3, 7), "");
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wVerbaDescDSR = vDSR;
        r.wDSRSemanaSubsequente = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    // The period starts on the admission date and not on 1 March. The only rest lost is therefore
    // that of the 17th, caused by the absence of the 7th.
    EXPECT_EQ(p.DataInicial().Val, D(2024, 3, 6).Val);
    EXPECT_EQ(p.DiasCom(vDSR), (std::vector<std::string>{"20240317"}));
}

TEST(DSR, PeriodAbsenceItemStaysOnlyInTheFollowingWeekMode) {
    for (bool seguinte : {false, true}) {
        DadosTeste dados;
        VerbasBase(dados);
        // The first pair of punches marks the whole morning as missed, which makes 4 hours of
        // absence. The afternoon is worked as scheduled.
        dados.BatidasTipos(D(2024, 3, 4), {{"", PerNJ}, {"", PerNJ}, {"13:00", NJ}, {"17:00", NJ}});
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wVerbaDescDSRPer = vDSRPer;
            r.wDSRSemanaSubsequente = seguinte;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefMes(vNJHor), H(4)) << seguinte;
        // In both modes the 4 hours of absence stay on the card. The rest item for periods remains
        // on the day itself only in the following-week mode; in the same-week mode that day shows
        // zero.
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vDSRPer), seguinte ? H(4) : H(0)) << seguinte;
    }
}

TEST(DSR, HourAbsencesMoveTheirWeeklyRestHoursToTheSunday) {
    DadosTeste dados;
    VerbasBase(dados);
    // The delay is posted as 2 hours of absence on Tuesday, and the same 2 hours of rest are
    // charged on Sunday the 10th. A loss measured in hours does not take the whole rest day, so
    // vDSR stays off the card.
    dados.Batidas(D(2024, 3, 5), "10:00 12:00 13:00 17:00");  // 2 hours late
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wVerbaDescDSR = vDSR;
        r.wVerbaDescDSRHs = vDSRHs;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.DiasCom(vDSRHs), (std::vector<std::string>{"20240310"}));
    EXPECT_EQ(p.RefDia(D(2024, 3, 10), vDSRHs), H(2));
    EXPECT_FALSE(p.TemNoMes(vDSR));
    EXPECT_EQ(p.RefMes(vNJHor), H(2));
}

TEST(DSR, ARestDayInVacationIsNeverLost) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 6), "");
    // The vacation begins on Saturday the 9th and covers Sunday the 10th, the rest day that the
    // absence would cost. The loss is dropped and not moved to a later Sunday, while the absence
    // itself is still charged.
    dados.Ferias.push_back({D(2024, 3, 9), D(2024, 3, 20), Ferias});
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wVerbaDescDSR = vDSR;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_FALSE(p.TemNoMes(vDSR));
    EXPECT_EQ(p.RefMes(vNJDia), H(1));
}

// ---------------------------------------------------------------------- rotation and closing day
TEST(Periodo, RotationScheduleAndClosingDay20) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Fun.DiaFechamento = 20;
    QuadroTeste q;
    // All seven weekdays get the same hours, because in a rotation the position in the cycle, and
    // not the weekday, decides whether the employee works.
    for (auto& s : q.Dias) s = "07:00 19:00";
    dados.Quadros[2] = q;
    dados.Escalas.clear();
    TDadosEscalaPonto e;
    e.DataInicial = D(2024, 2, 1);
    e.DataInicialEscala = D(2024, 2, 1);
    e.Quadro = 2;
    e.TipoEscala = espRevezamento;
    e.TipoReveza = repDias;
    // Two days of work and two of rest make a cycle of 4. From 1 February, the 21st is 20 days on
    // and 20 mod 4 = 0, the first work day; the 23rd is 22 days on and 22 mod 4 = 2, the first
    // rest day.
    e.DiasTrab = 2;
    e.DiasFolga = 2;
    dados.Escalas.push_back(e);
    dados.DescansoSemana.clear();
    // 1 Feb starts the cycle: 21 Feb (day 20 of the cycle) is a work day, 23 Feb a rest day.
    dados.Batidas(D(2024, 2, 21), "");                  // absent on a work day
    dados.Batidas(D(2024, 2, 23), "07:00 11:00");       // worked on a rest day
    dados.Batidas(D(2024, 3, 25), "07:00 19:00");       // outside the period
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.DataInicial().Val, D(2024, 2, 21).Val);
    EXPECT_EQ(p.DataFinal().Val, D(2024, 3, 20).Val);
    // The period goes from the day after the previous closing to the closing day: 9 days from 21
    // to 29 February, as 2024 is a leap year, plus 20 in March.
    EXPECT_EQ(p.fDataPontoCount(), 29);
    EXPECT_EQ(p.Dia(D(2024, 2, 21))->wTipoSitFer, PerUnico);
    EXPECT_EQ(p.Dia(D(2024, 2, 23))->wTipoSitFer, NaoTrabalha);
    auto m = Cartao(p);
    // The missed shift has 12 hours but counts as one day. Working from 07:00 to 11:00 on the rest
    // day gives 4 hours of overtime, and the punches of 25 March, after the closing, add nothing.
    EXPECT_EQ(m[vNJDia], H(1));
    EXPECT_EQ(m[vHe], H(4));
    EXPECT_EQ(m.size(), 2u);
}

// ---------------------------------------------------------------------- absences paid back
TEST(DescontoHE, HourAbsenceUsesTheCheapestOvertimeFirst) {
    for (bool naoDescDescanso : {false, true}) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 19:00");  // 2 hours at 50 %
        dados.Batidas(D(2024, 3, 5), "11:00 12:00 13:00 17:00");  // 3 hours missing
        dados.Batidas(D(2024, 3, 10), "08:00 13:00");             // 5 hours at 100 % (Sunday)
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            // Missing hours are taken from the overtime with the lowest percentage first. The 3
            // hours use up the 2 at 50 % and then 1 of the 5 at 100 %, which leaves 4. With
            // rest-day overtime protected, 1 hour of absence remains and the 5 hours stay whole.
            r.wDescFalHe = true;
            r.wNaoDescFalHEDesc = naoDescDescanso;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        auto m = Cartao(p);
        if (!naoDescDescanso) {
            // An item that was used up leaves the card instead of staying with a zero. The test
            // uses count because reading with [] would insert the code into the map.
            EXPECT_EQ(m.count(vNJHor), 0u);
            EXPECT_EQ(m.count(vHe), 0u);
            EXPECT_EQ(m[vHeDom], H(4));
            ASSERT_EQ(dados.Ajustes.size(), 1u);
            // The adjustment holds the hours really paid back: 3 here and 2 in the other run,
            // where the rest-day overtime may not be used.
            EXPECT_EQ(dados.Ajustes[0], H(3));
        } else {
            EXPECT_EQ(m[vNJHor], H(1));  // rest-day overtime keeps its hours
            EXPECT_EQ(m[vHeDom], H(5));
            EXPECT_EQ(dados.Ajustes[0], H(2));
        }
    }
}

TEST(DescontoHE, DayAbsencesBecomeHoursAndBackToDays) {
    struct {
        std::initializer_list<int> faltas;
        std::initializer_list<int> diasHE;
        int minutosHE;
        std::map<int, Currency> esperado;
    } casos[] = {
        // 16 hours absent against 12 of overtime: 4 hours remain under the hour code, and the
        // lost Sunday (1 day) becomes 4 weekly-rest hours.
        {{5, 6}, {11, 12, 13, 14}, 180, {{vNJHor, H(4)}, {vDSRHs, H(4)}}},
        // 24 hours absent against 20: 4 hours remain as well.
        {{5, 6, 7}, {11, 12, 13, 14, 15}, 240, {{vNJHor, H(4)}, {vDSRHs, H(4)}}},
        // 24 hours absent against 2: 2 days back and 6 hours (8 x 0.75) of hour absence.
        {{5, 6, 7}, {11}, 120, {{vNJDia, H(2)}, {vNJHor, H(6)}, {vDSR, H(1)}, {vDSRHs, H(6)}}},
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        for (int f : c.faltas) dados.Batidas(D(2024, 3, f), "");
        // The overtime lies in the week after the absences, so no day has both. The absences share
        // one week and can cost just one Sunday.
        HorasExtras(dados, c.diasHE, c.minutosHE);
        dados.Regras = [](TConfigPontoQEV& r) {
            RegrasBase(r);
            // Days are first turned into hours, 8 for each, and reduced by the overtime. What
            // remains goes back to days only for its whole part: 24 - 2 = 22 hours are 2.75 days,
            // so 2 days and 0.75 x 8 = 6 hours. A remainder of 4 hours has no whole day and stays
            // in hours.
            r.wDescFalHe = true;
            r.wVerbaDescDSR = vDSR;
            r.wVerbaDescDSRHs = vDSRHs;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        // The whole card is compared, so the overtime that was used up must be missing from it and
        // not merely be zero.
        EXPECT_EQ(Cartao(p), c.esperado) << c.minutosHE;
    }
}

TEST(DescontoHE, DayAbsencesKeptWhenTheRulesSaySo) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 5), "");
    HorasExtras(dados, {11, 12}, 240);
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        // There are 8 hours of overtime, enough to pay back the absent day, but this setting keeps
        // whole days out of the exchange. Both items stay as they are, and an adjustment of zero
        // is still recorded.
        r.wDescFalHe = true;
        r.wNaoDescFalDiasHE = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    auto m = Cartao(p);
    EXPECT_EQ(m[vNJDia], H(1));
    EXPECT_EQ(m[vHe], H(8));
    EXPECT_EQ(dados.Ajustes[0], H(0));
}

TEST(DescontoHE, AllAbsencesPaidBackTakeTheRestItemsAway) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 5), "");
    HorasExtras(dados, {11, 12, 13}, 180);  // 9 hours against 8
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wDescFalHe = true;
        r.wVerbaDescDSR = vDSR;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    auto m = Cartao(p);
    // With the 8 hours of the absent day covered, 1 of the 9 hours of overtime is left. The lost
    // Sunday has to go as well, since its cause no longer exists, so vHe is the only item on the
    // card.
    EXPECT_EQ(m, (std::map<int, Currency>{{vHe, H(1)}}));
    EXPECT_EQ(dados.Ajustes[0], H(8));
}

TEST(DescontoHE, FollowingWeekVariantPaysHoursBack) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 19:00");
    dados.Batidas(D(2024, 3, 5), "09:00 12:00 13:00 17:00");
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wDescFalHe = true;
        // The mode that discounts the following week must give the same exchange: 2 hours of
        // overtime less 1 hour of delay leave 1 hour, and the adjustment is 1.
        r.wDSRSemanaSubsequente = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(Cartao(p), (std::map<int, Currency>{{vHe, H(1)}}));
    EXPECT_EQ(dados.Ajustes[0], H(1));
}

TEST(DSR, HoursMissedAtTheEndOfThePreviousPeriodCostTheFirstSunday) {
    // March 2024 starts on a Friday: the week ending on Sunday 3 March began in February.
    DadosTeste dados;
    VerbasBase(dados);
    // 28 February is the Wednesday of the week that ends on Sunday 3 March. Its 2 missed hours
    // therefore cost 2 hours of rest inside the current period, though the absence was charged in
    // the previous one.
    dados.CartaoMesAnt["20240228"] = {{vNJHor, H(2)}};
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wVerbaDescDSR = vDSR;
        r.wVerbaDescDSRHs = vDSRHs;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.DiasCom(vDSRHs), (std::vector<std::string>{"20240303"}));
    EXPECT_EQ(p.RefMes(vDSRHs), H(2));
    EXPECT_FALSE(p.TemNoMes(vNJHor));  // February's absence is February's
}

TEST(Periodo, ClosingDay20AgainstTheCalendarMonth) {
    // The same punches: absences on 22 February and 25 March, overtime on 19 and 21 March.
    struct {
        // A closing day of 20 ends the period on the 20th of the reference month, while 0 means
        // that there is no closing day and the calendar month is used.
        int fechamento;
        std::map<int, Currency> esperado;
    } casos[] = {
        {20, {{vNJDia, H(1)}, {vHe, H(1)}}},  // 21 Feb - 20 Mar: 22 Feb and 19 Mar
        {0, {{vNJDia, H(1)}, {vHe, H(3)}}},   // 1 - 31 Mar: 25 Mar, 19 and 21 Mar
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Fun.DiaFechamento = c.fechamento;
        dados.Batidas(D(2024, 2, 22), "");
        dados.Batidas(D(2024, 3, 25), "");
        // This day is inside both periods and the 21st only inside the calendar month. The
        // overtime is therefore 1 hour in the first case and 1 + 2 = 3 in the second.
        dados.Batidas(D(2024, 3, 19), "08:00 12:00 13:00 18:00");
        dados.Batidas(D(2024, 3, 21), "08:00 12:00 13:00 19:00");
        dados.Regras = RegrasBase;
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(Cartao(p), c.esperado) << c.fechamento;
    }
}
