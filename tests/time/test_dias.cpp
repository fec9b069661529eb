// The month loop, day by day: absences, overtime, night hours and the rest between days.
#include <gtest/gtest.h>

#include "Codigos.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {
// Stored punches for every weekday of March 2024 as scheduled, except the dates given.
void SemanaNormal(DadosTeste& d, const std::set<int>& exceto = {}) {
    for (int dia = 1; dia <= 31; ++dia) {
        TDateTime dt = D(2024, 3, dia);
        // DayOfWeek counts from 1 on Sunday, so after the subtraction 0 is Sunday and 6 is
        // Saturday; Monday 4 March gives 1. The Dias entries that the tests fill in use the same
        // numbering.
        int semana = DayOfWeek(dt) - 1;
        // A skipped date gets no stored punches, and the evaluation takes such a day as worked. A
        // test that lists a date in exceto therefore has to store that date's punches itself to
        // get anything other than a normal day.
        if (semana == 0 || semana == 6 || exceto.count(dia)) continue;
        d.Batidas(dt, "08:00 12:00 13:00 17:00");
    }
}
}  // namespace

// The stored times equal the scheduled ones, so absence, night and rest items have their codes set
// and still find nothing to post. From 17:00 to 08:00 there are 15 hours of rest, more than the 11
// that the rest item asks for.
TEST(ApuracaoDias, ANormalMonthPostsNothing) {
    DadosTeste dados;
    VerbasBase(dados);
    SemanaNormal(dados);
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wVerbaAdicNot = vAdicNot;  // no shortcut: every day goes through the comparison
        c.wVerbaDescDSR = vDSR;
        c.wVerbaInterJornada = vInterJornada;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    // The days are those of the calendar, so weekends without punches or schedule have their entry
    // too.
    EXPECT_EQ(p.fDataPontoCount(), 31);
    EXPECT_TRUE(p.wCartaoPontoAgr.empty());
    // A run hands over one list of absence dates even when it found none: the outer size is 1 and
    // the list inside is empty. The check has to stop the test on failure, because the next line
    // reads element 0.
    ASSERT_EQ(dados.Cadastradas.size(), 1u);
    EXPECT_TRUE(dados.Cadastradas[0].empty());
    EXPECT_EQ(p.wListaDiasErros.Count(), 0);
}

TEST(ApuracaoDias, DaysWithoutStoredPunchesCountAsWorked) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_TRUE(p.wCartaoPontoAgr.empty());
    // Monday 4 March has nothing stored, yet the day ends up with four times, as many as a full
    // scheduled day has.
    EXPECT_EQ(p.Dia(D(2024, 3, 4))->wHorarios.size(), 4u);
}

TEST(ApuracaoDias, LateArrivalsWithToleranceAndRounding) {
    // The expected hours have four decimals, so raw 1000 is 0.1 hour, or 6 minutes. Going past the
    // tolerance counts the whole delay and not just the excess: 08:06 with 5 gives 6 minutes.
    // Rounding goes to the nearest step and a tie goes down: with step 10, 14 and 15 become 10
    // minutes (0.1667) and 16 becomes 20 (0.3333); with step 4, 16 stays 16 (0.2667).
    struct {
        const char* entrada;
        int tolerancia, arredonda;
        Currency horas;
    } casos[] = {
        {"08:05", 5, 0, H(0)},          {"08:06", 5, 0, Currency::FromRaw(1000)},
        {"08:14", 0, 10, Currency::FromRaw(1667)}, {"08:15", 0, 10, Currency::FromRaw(1667)},
        {"08:16", 0, 10, Currency::FromRaw(3333)}, {"08:16", 0, 4, Currency::FromRaw(2667)},
        {"09:00", 10, 0, H(1)},
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 4), std::string(c.entrada) + " 12:00 13:00 17:00");
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wMinTolFal = c.tolerancia;
            r.wMinArre = c.arredonda;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), c.horas) << c.entrada << " tol " << c.tolerancia;
        // No other day has stored punches and those count as worked, so the month's total has to
        // equal this single day.
        EXPECT_EQ(p.RefMes(vNJHor), c.horas) << c.entrada;
    }
}

TEST(ApuracaoDias, Article58ToleranceIsPerMarkAndPerDay) {
    // Two limits act together. A mark 5 minutes off is forgiven and one of 6 is not; marks that
    // each pass are still charged once the day's sum is too large. In the second case 4 + 5 + 3 =
    // 12 minutes are charged in full, which is 0.2 hour or raw 2000.
    struct {
        const char* batidas;
        Currency horas;
    } casos[] = {
        {"08:04 12:00 13:05 17:00", H(0)},                     // marks of 4 and 5: 9 minutes
        {"08:04 12:00 13:05 16:57", Currency::FromRaw(2000)},  // a third mark of 3: the day's 12
        {"08:06 12:00 13:00 17:00", Currency::FromRaw(1000)},  // one mark of 6
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 4), c.batidas);
        dados.Regras = [](TConfigPontoQEV& r) {
            RegrasBase(r);
            // The 30 minutes set on the next line would forgive each of these marks, so the
            // nonzero results show that this flag replaces the ordinary tolerance.
            r.wTolArtigo58 = true;
            r.wMinTolFal = 30;  // not used under article 58
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), c.horas) << c.batidas;
    }
}

TEST(ApuracaoDias, WholeDayAbsenceIsOneDayAndCostsTheWeeksRest) {
    DadosTeste dados;
    VerbasBase(dados);
    // Day 6 is left out so that the untimed punch below is all it has. Storing nothing for it
    // would not do, since the day would then count as worked.
    SemanaNormal(dados, {6});
    dados.Batidas(D(2024, 3, 6), "");  // Wednesday: an untimed punch, nothing worked
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wVerbaDescDSR = vDSR;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJDia), H(1));
    EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJHor), H(0));
    // Sunday 10 March closes the week of the absence, so the lost rest is posted on that date and
    // not on the Wednesday that caused it.
    EXPECT_EQ(p.DiasCom(vDSR), (std::vector<std::string>{"20240310"}));
    EXPECT_EQ(p.RefDia(D(2024, 3, 10), vDSR), H(1));
    EXPECT_EQ(p.RefMes(vNJDia), H(1));
    EXPECT_EQ(p.RefMes(vDSR), H(1));
    ASSERT_EQ(dados.Cadastradas.size(), 1u);
    // The registered dates are those of the absence itself; the Sunday whose rest is lost is not
    // among them.
    EXPECT_EQ(dados.Cadastradas[0], (std::vector<std::string>{"20240306"}));
    // The month card keeps the scheduled hours of the absent days.
    const TVerbaPonto& falta = p.wCartaoPontoAgr[size_t(p.fPesquisaVerba(vNJDia))];
    EXPECT_EQ(falta.wRefHoras, H(8));
    EXPECT_EQ(falta.wRefHorasPadrao, H(8));
    EXPECT_TRUE(falta.wTdMesmoQuadro);
}

TEST(ApuracaoDias, OnlyCalculatingRegistersNothing) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 6), "");
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    // The argument true stops the registration but not the calculation. Cadastradas stays without
    // even the empty list that a normal run adds, while the month card still shows the absent day.
    p.Calcula(true);
    EXPECT_TRUE(dados.Cadastradas.empty());
    EXPECT_EQ(p.RefMes(vNJDia), H(1));
}

TEST(ApuracaoDias, JustifiedWholeDayAndHourlyWorker) {
    {
        DadosTeste dados;
        VerbasBase(dados);
        // The type given with the untimed punch chooses the item: JT sends the day to vJTDia, and
        // vNJDia has to stay at zero so that the same absence is not charged twice.
        dados.Batidas(D(2024, 3, 6), "", JT);
        dados.Regras = RegrasBase;
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 6), vJTDia), H(1));
        EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJDia), H(0));
    }
    {
        DadosTeste dados;
        VerbasBase(dados);
        // For an hourly worker the same missed Wednesday is measured in hours, 8 of them on this
        // schedule, and the day item stays at zero.
        dados.Fun.Horista = true;
        dados.Batidas(D(2024, 3, 6), "");
        dados.Regras = RegrasBase;
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJHor), H(8));  // the day's hours, by the hour item
        EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJDia), H(0));
    }
}

TEST(ApuracaoDias, PartialAbsenceOfTheWholeScheduleBecomesADay) {
    // Both periods missed through period markers: the minutes make the whole day.
    DadosTeste dados;
    VerbasBase(dados);
    // None of the four punches has a time. The missed morning and afternoon add up to 4 + 4 = 8
    // hours, equal to the day's schedule, so the result is one day under vNJDia and the hour item
    // is left empty.
    dados.BatidasTipos(D(2024, 3, 6), {{"", PerNJ}, {"", PerNJ}, {"", NJ}, {"", PerNJ}});
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJDia), H(1));
    EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJHor), H(0));
}

TEST(ApuracaoDias, CompensatedSaturdayMakesTheAbsentDayWeighMore) {
    DadosTeste dados;
    VerbasBase(dados);
    // Entry 6 is Saturday. Its hours are worked during the week, so missing a weekday also misses
    // a part of the Saturday.
    dados.Quadros[1].Compensado.Incluir(6);
    dados.Batidas(D(2024, 3, 6), "");
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wDescDiaComp = true;
        c.wVerbaDescDSR = vDSR;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    // Raw 12000 is 1.2 days, the ratio of six days to the five that are worked. The weight changes
    // the quantity only; the date is still registered once.
    EXPECT_EQ(p.RefDia(D(2024, 3, 6), vNJDia), Currency::FromRaw(12000));
    EXPECT_EQ(dados.Cadastradas[0], (std::vector<std::string>{"20240306"}));
}

TEST(ApuracaoDias, PunchesAllNotDiscountedPostNoAbsence) {
    DadosTeste dados;
    VerbasBase(dados);
    // The day starts an hour late and ends two hours early. Those 3 hours would be an absence with
    // ordinary punches, but the type given here applies to the day's four times and keeps them off
    // the card.
    dados.Batidas(D(2024, 3, 6), "09:00 12:00 13:00 15:00", NaoDesconta);
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_TRUE(p.Dia(D(2024, 3, 6))->wCartaoPonto.empty());
}

TEST(ApuracaoDias, NeitherDiscountedNorPaidLeavesTheDayBare) {
    DadosTeste dados;
    VerbasBase(dados);
    // Only the first punch has the special type, yet it rules the whole day: neither the 90
    // minutes of delay before 09:30 nor the 2 hours after 17:00 reach the card.
    dados.BatidasTipos(D(2024, 3, 6), {{"09:30", NaoDescontaNemPaga}, {"12:00", NJ}, {"13:00", NJ}, {"19:00", NJ}});
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_TRUE(p.Dia(D(2024, 3, 6))->wCartaoPonto.empty());
}

// The item depends on the kind of day and on the hour. Weekday overtime goes to vHe, Sunday work
// to vHeDom, and the part after 22:00 to vHeNot. Friday's block from 18:00 to 01:00 is cut at
// 22:00 into 4 and 3 hours, and the hour after midnight stays on Friday's card.
TEST(ApuracaoDias, OvertimeOnAWeekdayOnSundayAndAtNightAcrossMidnight) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 19:00");              // Monday: 2 hours
    dados.Batidas(D(2024, 3, 10), "08:00 12:00");                        // Sunday: 4 hours of rest day
    dados.Batidas(D(2024, 3, 8), "08:00 12:00 13:00 17:00 18:00 01:00");  // Friday: 4 day + 3 night
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wVerbaAdicNotHE = vAdicNotHE;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), H(2));
    EXPECT_EQ(p.RefDia(D(2024, 3, 10), vHeDom), H(4));
    EXPECT_EQ(p.RefDia(D(2024, 3, 10), vHe), H(0));
    EXPECT_EQ(p.RefDia(D(2024, 3, 8), vHe), H(4));
    EXPECT_EQ(p.RefDia(D(2024, 3, 8), vHeNot), H(3));
    // The premium is posted beside the night overtime and not in place of it, so the same 3 hours
    // appear under both items.
    EXPECT_EQ(p.RefDia(D(2024, 3, 8), vAdicNotHE), H(3));
    EXPECT_EQ(p.RefMes(vHe), H(6));
    // The four items are vHe, vHeDom, vHeNot and vAdicNotHE; a fifth would mean that some hours
    // were posted under an unexpected code.
    EXPECT_TRUE(p.wCartaoPontoAgr.size() == 4u);
}

TEST(ApuracaoDias, NightOvertimeConvertedToNightHours) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 8), "08:00 12:00 13:00 17:00 22:00 22:30");
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        // A night hour lasts 52.5 minutes, so clock hours grow by 60 / 52.5, held here as 1.1428.
        // Half an hour on the clock becomes 0.5714 night hour.
        c.wCalcHENot = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 8), vHeNot), Currency::FromRaw(5714));  // 0.5 x 1.1428
}

TEST(ApuracaoDias, OvertimeToleranceAndRoundingPerBlock) {
    // Overtime follows the same rule as delays: up to the limit nothing is paid, and beyond it the
    // whole block is. With a tolerance of 10, leaving at 17:11 pays 11 minutes, or 0.1833 hour;
    // under article 58, 17:05 pays nothing and 17:06 pays 6 minutes.
    struct {
        const char* saida;
        int tolerancia, arredonda;
        bool art58;
        Currency normal, noturna;
    } casos[] = {
        {"17:10", 10, 0, false, H(0), H(0)},
        {"17:11", 10, 0, false, Currency::FromRaw(1833), H(0)},
        {"17:05", 0, 0, true, H(0), H(0)},
        {"17:06", 0, 0, true, H(1) / H(10), H(0)},
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 4), std::string("08:00 12:00 13:00 ") + c.saida);
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wMinTolHe = c.tolerancia;
            r.wMinArre = c.arredonda;
            r.wTolArtigo58 = c.art58;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), c.normal) << c.saida;
    }
}

TEST(ApuracaoDias, Article58SumsTheDaysSmallBlocks) {
    // Blocks of 4 (before 08:00), 4 (lunch 11:56) and 3 (after 17:00): 11 minutes in all.
    DadosTeste dados;
    VerbasBase(dados);
    // The blocks are 07:56 to 08:00, 12:56 to 13:00 and 17:00 to 17:03. Each is small enough to be
    // forgiven alone, but their sum is over the day's limit, so all 11 minutes are paid.
    dados.Batidas(D(2024, 3, 4), "07:56 12:00 12:56 17:03");
    dados.Quadros[1].Dias[1] = "08:00 12:00 13:00 17:00";
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wTolArtigo58 = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), Currency(11) / Currency(60));
}

TEST(ApuracaoDias, RoundingIsPerBandWithinABlock) {
    // One block 21:54-22:08: 7 day minutes (up to 22:00) and 8 night minutes; step 5 makes 5 and 10.
    DadosTeste dados;
    VerbasBase(dados);
    // A minute is named by its end, so with a schedule ending at 21:53 the first overtime minute
    // is 21:54. The minute named 22:00 still belongs to the day band, which makes 7 day minutes,
    // and 22:01 opens the night band.
    dados.Quadros[1].Dias[1] = "14:00 21:53";
    dados.Batidas(D(2024, 3, 4), "14:00 22:08");
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wMinArre = 5;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), Currency(5) / Currency(60));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHeNot), Currency(10) / Currency(60));
}

TEST(ApuracaoDias, DayOnLeaveHasNoOvertime) {
    DadosTeste dados;
    VerbasBase(dados);
    // The leave runs from 4 to 8 March and the day tested is its first, so the start date is part
    // of it. The 3 hours after 17:00 are then not posted.
    dados.Situacoes.push_back({D(2024, 3, 4), D(2024, 3, 8), Situacao});
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 20:00");
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.Dia(D(2024, 3, 4))->wTipoSitFer, Situacao);
    EXPECT_TRUE(p.Dia(D(2024, 3, 4))->wCartaoPonto.empty());
}

TEST(ApuracaoDias, ShortenedLunchIsPaidAsOvertime) {
    // Both cases work 20 minutes into lunch, so what decides is the rest that is left. With 40
    // minutes the missing rest is paid as well, 20 + 40 = 60; with 70 minutes only the worked 20
    // are paid.
    struct {
        const char* quadro;
        const char* batidas;
        Currency he;
    } casos[] = {
        // 60 scheduled minutes, 20 worked: the 20 in their band and 40 more.
        {"08:00 12:00 13:00 17:00", "08:00 12:20 13:00 17:00", H(1)},
        // 90 scheduled minutes, 20 worked: 70 minutes of rest remain, nothing added.
        {"08:00 12:00 13:30 17:30", "08:00 12:20 13:30 17:30", Currency(20) / Currency(60)},
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Quadros[1].Dias[1] = c.quadro;
        dados.Batidas(D(2024, 3, 4), c.batidas);
        dados.Regras = [](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wAlmocoArt71 = true;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), c.he) << c.batidas;
    }
}

TEST(ApuracaoDias, NightPremiumOfANightSchedule) {
    // The two runs differ in the conversion to night hours. The 7 clock hours become 7 x 1.1428 =
    // 7.9996, not 8, because the factor is cut to four decimals.
    for (bool converte : {false, true}) {
        DadosTeste dados;
        VerbasBase(dados);
        QuadroTeste q;
        for (int d = 1; d <= 5; ++d) q.Dias[size_t(d)] = "22:00 05:00";
        dados.Quadros[1] = q;
        dados.Batidas(D(2024, 3, 4), "22:00 05:00");
        dados.Regras = [&](TConfigPontoQEV& c) {
            RegrasBase(c);
            c.wVerbaAdicNot = vAdicNot;
            c.wCalcHENot = converte;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        // 420 minutes from 22:01 to 05:00.
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vAdicNot), converte ? Currency::FromRaw(79996) : H(7));
        // The exit at 05:00 falls on the next date but has to be matched with Monday's schedule.
        // If it were not, the night would show up as overtime or as missing hours.
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe) + p.RefDia(D(2024, 3, 4), vHeNot), H(0));
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), H(0));
    }
}

TEST(ApuracaoDias, NightPremiumNotDueWithTheEmployeesOwnPercentage) {
    DadosTeste dados;
    VerbasBase(dados);
    // These two fields give the employee a night percentage of their own. The same night that
    // posts 7 hours of premium in the test above then posts none, so the premium is not paid
    // twice.
    dados.Fun.PercNoturno = Currency(20);
    dados.Fun.IncNoturno = inpSalarioBase;
    QuadroTeste q;
    for (int d = 1; d <= 5; ++d) q.Dias[size_t(d)] = "22:00 05:00";
    dados.Quadros[1] = q;
    dados.Batidas(D(2024, 3, 4), "22:00 05:00");
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wVerbaAdicNot = vAdicNot;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vAdicNot), H(0));
}

// The rest required is 11 hours between two working days and 35 when a Sunday lies between them
// (11 + 24). Monday 23:00 to Tuesday 07:00 is 8 hours, so 3 are due; Saturday 23:00 to Monday
// 06:00 is 31, so 4 are due. They are posted on the day that starts too early.
TEST(ApuracaoDias, RestBetweenTwoWorkingDays) {
    DadosTeste dados;
    VerbasBase(dados);
    // Days 4, 5 and 11 get their own punches below. Day 9 needs no exception, because it is a
    // Saturday and the helper skips it.
    SemanaNormal(dados, {4, 5, 11});
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 23:00");  // Monday ends at 23:00
    dados.Batidas(D(2024, 3, 5), "07:00 12:00 13:00 17:00");  // Tuesday starts at 07:00: 8 hours
    dados.Batidas(D(2024, 3, 9), "08:00 12:00 13:00 23:00");  // Saturday worked until 23:00
    dados.Batidas(D(2024, 3, 11), "06:00 12:00 13:00 17:00"); // Monday 06:00: 31 hours over Sunday
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wVerbaInterJornada = vInterJornada;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 5), vInterJornada), H(3));
    EXPECT_EQ(p.RefDia(D(2024, 3, 11), vInterJornada), H(4));
    EXPECT_EQ(p.DiasCom(vInterJornada), (std::vector<std::string>{"20240305", "20240311"}));
}

TEST(ApuracaoDias, HolidayWithoutScheduleIsNoAbsence) {
    // A company holiday on a Wednesday, paid as overtime when worked: not working it is no
    // absence (there is no schedule on it to miss); working it is rest-day overtime.
    DadosTeste dados;
    VerbasBase(dados);
    dados.FeriadosEmp = {"20240306", "20240313"};
    dados.FeriadosFun = {"20240306", "20240313"};
    dados.Batidas(D(2024, 3, 13), "08:00 12:00");
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wPagaHEFeriado = true;
        c.wVerbaDescDSR = vDSR;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.Dia(D(2024, 3, 6))->wTipoSitFer, Feriado);
    EXPECT_EQ(p.RefMes(vNJDia), H(0));
    EXPECT_EQ(p.RefMes(vNJHor), H(0));
    // The worked holiday is a Wednesday, but its 4 hours go to the item that Sunday work uses and
    // not to vHe.
    EXPECT_EQ(p.RefDia(D(2024, 3, 13), vHeDom), H(4));
    EXPECT_TRUE(dados.Cadastradas[0].empty());
}

TEST(ApuracaoDias, DailyManualAndToleranceItems) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 4), "08:07 12:00 13:00 16:55");
    TPontoManual m;
    m.Data = D(2024, 3, 4);
    m.HoraAnt = "08:10";
    m.HoraAtu = "08:07";
    // The same record is given twice on purpose: the item counts manual entries, not hours or
    // distinct times, so the result is 2.
    dados.Manuais = {m, m};
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wMinTolFal = 10;
        c.wVerbaDiaria = vDiaria;
        c.wVerbaManual = vManual;
        c.wVerbaTolerancia = vTolerancia;
    };
    PontoTeste p(dados, "202403");
    // Loading and evaluation are called separately so that wDiaria can be set on a loaded day. It
    // has to be set before pCalculaPonto, which turns the flag into an item.
    p.Carrega();
    p.Dia(D(2024, 3, 5))->wDiaria = true;
    p.pCalculaPonto(false);
    EXPECT_EQ(p.RefDia(D(2024, 3, 5), vDiaria), H(1));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vManual), H(2));
    // This item is also a count. The entry is 7 minutes late and the exit 5 minutes early, both
    // within 10, which makes two forgiven marks.
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vTolerancia), H(2));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), H(0));  // both ends within the tolerance
}

TEST(ApuracaoDias, IntermittentWorkerHours) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 18:00");
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.FIntermitente = true;
        c.wVerbaHoraInter = vHoraInter;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    // The punches cover 4 + 5 = 9 hours against 8 scheduled. The ninth is overtime and is taken
    // out of the intermittent hours, so no hour is paid under both items.
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), H(1));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHoraInter), H(8));  // 9 hours between punches less overtime
}

TEST(ApuracaoDias, FlexibleScheduleTakesItsQuotaFromTheFirstPunch) {
    DadosTeste dados;
    VerbasBase(dados);
    QuadroTeste q;
    q.Flex = true;
    // With Flex set, the text is a quantity of 8 hours to be worked and not an entry time. An
    // entry at 09:00 or 10:00 is then no delay; only the total worked in the day counts.
    for (int d = 1; d <= 5; ++d) q.Dias[size_t(d)] = "08:00";
    dados.Quadros[1] = q;
    dados.Batidas(D(2024, 3, 4), "09:00 13:00 14:00 19:00");  // 9 hours: 1 of overtime
    dados.Batidas(D(2024, 3, 5), "10:00 13:00 14:00 18:00");  // 7 hours: 1 missing
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), H(1));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), H(0));
    EXPECT_EQ(p.RefDia(D(2024, 3, 5), vNJHor), H(1));
    EXPECT_EQ(p.RefDia(D(2024, 3, 5), vHe), H(0));
}

TEST(ApuracaoDias, EntryWithoutExitIsListedAsAnError) {
    DadosTeste dados;
    VerbasBase(dados);
    // The dash stands for an exit that was not punched. The day is reported as an error in
    // dd/mm/yyyy form and is still evaluated, with the 4 hours of the open period as missing.
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 -");
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.wListaDiasErros.ToStringArray(), (std::vector<std::string>{"04/03/2024"}));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), H(4));  // the afternoon counts as missing
}

TEST(ApuracaoDias, RunningTheEvaluationAgainGivesTheSameCards) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 4), "08:20 12:00 13:00 19:00");
    dados.Batidas(D(2024, 3, 6), "");
    dados.Regras = [](TConfigPontoQEV& c) {
        RegrasBase(c);
        c.wVerbaDescDSR = vDSR;
    };
    PontoTeste p(dados, "202403");
    p.Carrega();
    p.pCalculaPonto(true);
    // The card is copied here because the second run rebuilds it. A run that added to the old card
    // would show doubled references in the comparison below.
    auto primeiro = p.wCartaoPontoAgr;
    p.pCalculaPonto(true);
    // The loop below indexes both cards with the same counter, so the test has to stop here if
    // their sizes differ. The items are also expected in the same order.
    ASSERT_EQ(p.wCartaoPontoAgr.size(), primeiro.size());
    for (size_t i = 0; i < primeiro.size(); ++i) {
        EXPECT_EQ(p.wCartaoPontoAgr[i].wVerba, primeiro[i].wVerba);
        EXPECT_EQ(p.wCartaoPontoAgr[i].wReferencia, primeiro[i].wReferencia);
    }
    // The start of the night has to read the same after two runs; an evaluation that left it
    // changed would move the night band of the next one.
    EXPECT_EQ(p.wConfigPonto->wHoraNotIni, "22:00");
}

TEST(ApuracaoDias, LoneEntryOfASinglePeriodDayCountsOneMinute) {
    DadosTeste dados;
    VerbasBase(dados);
    // One entry and one exit make the day a single period of 360 minutes. The lone entry is
    // credited with the minute named 08:01, which leaves 359 minutes missing.
    dados.Quadros[1].Dias[1] = "08:00 14:00";
    dados.Batidas(D(2024, 3, 4), "08:00 -");
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.Dia(D(2024, 3, 4))->wTipoSitFer, PerUnico);
    EXPECT_EQ(p.wListaDiasErros.ToStringArray(), (std::vector<std::string>{"04/03/2024"}));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), Currency(359) / Currency(60));  // 08:01 worked
}

TEST(ApuracaoDias, IgnoredLunchJoinsTheOvertimeAroundTheBreak) {
    // 4 minutes after 12:00 and 4 before 13:00: two blocks under a tolerance of 5, or one of 8
    // when the lunch is ignored.
    for (bool ignora : {false, true}) {
        DadosTeste dados;
        VerbasBase(dados);
        // Each block of 4 minutes is within the tolerance of 5 and is dropped when it stands
        // alone. Joined across the break they make 8, which is over the tolerance and is paid in
        // full.
        dados.Batidas(D(2024, 3, 4), "08:00 12:04 12:56 17:00");
        dados.Regras = [&](TConfigPontoQEV& r) {
            RegrasBase(r);
            r.wMinTolHe = 5;
            r.wIgnoraAlmoco = ignora;
        };
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), ignora ? Currency(8) / Currency(60) : H(0)) << ignora;
    }
}

TEST(ApuracaoDias, BlockAwayFromEveryBoundaryLosesItsLastMinute) {
    // A Saturday without schedule and an odd number of punched times: no rounding, no Q.
    DadosTeste dados;
    VerbasBase(dados);
    dados.Batidas(D(2024, 3, 9), "08:00 12:00 13:00");
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    // From 08:00 to 12:00 there are 240 minutes, of which 239 are paid. They go to vHe because
    // Saturday, even without a schedule, is not treated as a rest day the way Sunday is.
    EXPECT_EQ(p.RefDia(D(2024, 3, 9), vHe), Currency(239) / Currency(60));
}

TEST(ApuracaoDias, OvertimeAfterMidnightBeforeAHolidayIsRestDayOvertime) {
    DadosTeste dados;
    VerbasBase(dados);
    dados.FeriadosEmp = {"20240305"};
    dados.FeriadosFun = {"20240305"};
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 17:00 18:00 02:00");
    dados.Regras = [](TConfigPontoQEV& r) {
        RegrasBase(r);
        r.wPagaHEFeriado = true;
        // This setting splits the block at midnight, so the part that falls on the 5th is paid as
        // holiday work. The whole block still stays on the card of the 4th, the day on which it
        // began.
        r.wPagaHEFeriadoProp = true;
    };
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), H(4));         // 18:01-22:00
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHeNot), H(2));      // 22:01-00:00
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHeDomNot), H(2));   // 00:01-02:00, on the holiday
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHeDom), H(0));
}

TEST(ApuracaoDias, AbsenceTakesTheTypeOfThePunchBesideIt) {
    // Late arrival typed by the entry, early departure by the exit.
    DadosTeste dados;
    VerbasBase(dados);
    // The entry at 08:30 is NJ, so its 30 minutes go to vNJHor. The exit at 16:00 is JT, so the
    // last hour goes to vJTHor. The types of the two punches in between change nothing here.
    dados.BatidasTipos(D(2024, 3, 4), {{"08:30", NJ}, {"12:00", NJ}, {"13:00", NJ}, {"16:00", JT}});
    dados.Regras = RegrasBase;
    PontoTeste p(dados, "202403");
    p.Calcula();
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), Currency::FromRaw(5000));
    EXPECT_EQ(p.RefDia(D(2024, 3, 4), vJTHor), H(1));
}

TEST(ApuracaoDias, VariableBreakTakenEarlierCancelsAgainstTheWorkedLunch) {
    // Lunch taken 11:00-12:00 on a schedule with lunch 12:00-13:00: with a variable break
    // nothing is missing and nothing is overtime; with a fixed break, an hour of each.
    for (bool variavel : {false, true}) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Quadros[1].IntervaloVar = variavel;
        // Eight hours are worked in both runs, and only the place of the break differs. The hour
        // missed from 11:00 and the hour worked from 12:00 are equal, so they can cancel out
        // completely.
        dados.Batidas(D(2024, 3, 4), "08:00 11:00 12:00 17:00");
        dados.Regras = RegrasBase;
        PontoTeste p(dados, "202403");
        p.Calcula();
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vNJHor), variavel ? H(0) : H(1)) << variavel;
        EXPECT_EQ(p.RefDia(D(2024, 3, 4), vHe), variavel ? H(0) : H(1)) << variavel;
    }
}
