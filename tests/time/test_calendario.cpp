// Creation, closing periods, caches and the calendar questions of the engine.
#include <gtest/gtest.h>

#include "PontoFixture.h"

using namespace ondrel;
using namespace ondrel::teste;

// Year and month run together and month/year with a slash are both accepted, and each engine can
// give the reference back in either form, whichever it was created with.
TEST(Apuracao, ReferenceInBothFormsGivesTheSameEngine) {
    DadosTeste dados;
    PontoTeste a(dados, "202403"), b(dados, "03/2024");
    EXPECT_EQ(a.fGetAAAAMM(), "202403");
    EXPECT_EQ(a.fGetReferencia(), "03/2024");
    EXPECT_EQ(b.fGetAAAAMM(), "202403");
    EXPECT_EQ(b.fGetReferencia(), "03/2024");
    EXPECT_EQ(a.DataInicial().Val, b.DataInicial().Val);
}

TEST(Apuracao, UnknownReferenceRaisesTheMessage) {
    DadosTeste dados;
    const std::string msg =
        "TApuracaoPonto.Create - prReferencia em formato desconhecido/não suportado, implementar acima.";
    // Covers months 13 and 00, one digit too few and too many, letters, and a month without its
    // leading zero, which is refused even with the slash.
    for (const char* ref : {"202413", "20243", "2024031", "abcdef", "202400", "13/2024", "3/2024"}) {
        try {
            PontoTeste p(dados, ref);
            // Reached only if the constructor did not throw, which would otherwise let the test
            // pass without checking anything.
            ADD_FAILURE() << ref << " was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, msg) << ref;
        }
    }
}

// Closing day 20 gives 21 February to 20 March, while 0 and 30 give the calendar month. An
// admission on 10 March moves both starts to that day, so the previous period starts after its own
// end, 29 February. A termination on 15 March cuts only the end of the current period. A date of 0
// means there is none.
TEST(Apuracao, ClosingPeriods) {
    struct {
        int fechamento;
        TDateTime admissao, rescisao;
        TDateTime ini, fim, iniAnt, fimAnt;
    } casos[] = {
        {20, 0, 0, D(2024, 2, 21), D(2024, 3, 20), D(2024, 1, 21), D(2024, 2, 20)},
        {0, 0, 0, D(2024, 3, 1), D(2024, 3, 31), D(2024, 2, 1), D(2024, 2, 29)},
        {30, 0, 0, D(2024, 3, 1), D(2024, 3, 31), D(2024, 2, 1), D(2024, 2, 29)},
        {0, D(2024, 3, 10), 0, D(2024, 3, 10), D(2024, 3, 31), D(2024, 3, 10), D(2024, 2, 29)},
        {0, 0, D(2024, 3, 15), D(2024, 3, 1), D(2024, 3, 15), D(2024, 2, 1), D(2024, 2, 29)},
    };
    for (const auto& c : casos) {
        DadosTeste dados;
        dados.Fun.DiaFechamento = c.fechamento;
        dados.Fun.DataAdmissao = c.admissao;
        dados.Fun.DataRescisao = c.rescisao;
        PontoTeste p(dados, "202403");
        EXPECT_EQ(p.DataInicial().Val, c.ini.Val) << c.fechamento;
        EXPECT_EQ(p.DataFinal().Val, c.fim.Val) << c.fechamento;
        EXPECT_EQ(p.DataInicialMesAnt().Val, c.iniAnt.Val) << c.fechamento;
        EXPECT_EQ(p.DataFinalMesAnt().Val, c.fimAnt.Val) << c.fechamento;
    }
}

TEST(Apuracao, ClosingDayOnTheLastDayOfFebruaryDoesNotShareADay) {
    // Closing day 28 after a February of 28 days: February's period ends on the 28th, and
    // March's must start on 1 March, not on the 28th again.
    DadosTeste dados;
    // The year is 2023 because its February has 28 days: the day after the closing day would be 29
    // February, which does not exist there.
    dados.Fun.DiaFechamento = 28;
    PontoTeste p(dados, "202303");
    EXPECT_EQ(p.DataFinalMesAnt().Val, D(2023, 2, 28).Val);
    EXPECT_EQ(p.DataInicial().Val, D(2023, 3, 1).Val);
    EXPECT_EQ(p.DataFinal().Val, D(2023, 3, 28).Val);
}

TEST(Apuracao, CachesAskTheHookOncePerKey) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    TDadosQuadroDiaPonto* q1 = p.fQuadroHorario(0, D(2024, 3, 4));
    TDadosQuadroDiaPonto* q2 = p.fQuadroHorario(1, D(2024, 3, 4));
    // Compares pointers, so a second object with the same content would fail. Schedule 0 resolves
    // to the one assigned on that date, which here is schedule 1.
    EXPECT_EQ(q1, q2);
    EXPECT_EQ(q1->Periodos.Count(), 2);
    EXPECT_EQ(p.fQuadroHorario(0, D(2024, 3, 3))->Periodos.Count(), 0);
    // An empty reference means the engine's own month and must lead to the same entry as "202403";
    // the last check shows that another month has its own entry.
    EXPECT_EQ(p.GetDadosFunCache(""), p.GetDadosFunCache("202403"));
    EXPECT_EQ(p.GetDadosVerbaCache(5, ""), p.GetDadosVerbaCache(5, "202403"));
    EXPECT_NE(p.GetDadosVerbaCache(5, "202402"), p.GetDadosVerbaCache(5, "202403"));
}

TEST(Apuracao, DayClassesOfANormalScheduleWithHolidaysAndCompensation) {
    DadosTeste dados;
    dados.FeriadosEmp = {"20240329"};
    dados.Quadros[1].Compensado.Incluir(6);  // Saturday compensated by longer weekdays
    PontoTeste p(dados, "202403");
    EXPECT_EQ(p.fTrabalhaNoDia(D(2024, 3, 4)), DiaNormal);
    EXPECT_EQ(p.fTrabalhaNoDia(D(2024, 3, 29)), Feriado);
    EXPECT_EQ(p.fTrabalhaNoDia(D(2024, 3, 2)), Compensado);
    EXPECT_EQ(p.fTrabalhaNoDia(D(2024, 3, 3)), NaoTrabalha);
    // One unbroken period on Monday changes the class from DiaNormal to PerUnico. A second engine
    // is created for it because the first has already asked for this schedule and keeps it.
    dados.Quadros[1].Dias[1] = "08:00 14:00";
    PontoTeste q(dados, "202403");
    EXPECT_EQ(q.fTrabalhaNoDia(D(2024, 3, 4)), PerUnico);
}

TEST(Apuracao, WorkedDayTest) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    // A day made by hand, so that its class can be set freely without loading a sheet.
    TDataPonto d(&p);
    d.wData = D(2024, 3, 4);
    struct {
        TTipoSitFer tipo;
        bool trabalhado;
    } casos[] = {{DiaNormal, true}, {PerUnico, true}, {NaoTrabalha, false}, {Situacao, false},
                 {Ferias, false},   {Compensado, false}, {Feriado, false}};
    for (const auto& c : casos) {
        d.wTipoSitFer = c.tipo;
        EXPECT_EQ(p.fDiaTrabalhado(&d), c.trabalhado) << int(c.tipo);
    }
    // By default only DiaNormal and PerUnico count as worked. This rule adds the holiday, and it
    // takes effect on the engine already created.
    p.wConfigPonto->wPagaHEFeriado = true;
    d.wTipoSitFer = Feriado;
    EXPECT_TRUE(p.fDiaTrabalhado(&d));
}

namespace {
// Builds a fixture with one assignment: two days of work, two days off, counted from inicio. The
// default assignments are removed so that no other one answers for a date.
DadosTeste Rodizio2x2(TDateTime inicio) {
    DadosTeste dados;
    QuadroTeste q;
    // All seven weekdays get the same hours, so whether a day is worked depends on the rotation
    // and not on the weekday.
    for (auto& s : q.Dias) s = "07:00 19:00";
    dados.Quadros[2] = q;
    dados.Escalas.clear();
    TDadosEscalaPonto e;
    // The start of the assignment and that of the schedule are two fields; the second is set to
    // the first day of the same month. The callers pass the first of a month, so the two coincide.
    e.DataInicial = inicio;
    e.DataInicialEscala = StartOfTheMonth(inicio);
    e.Quadro = 2;
    e.TipoEscala = espRevezamento;
    e.TipoReveza = repDias;
    e.DiasTrab = 2;
    e.DiasFolga = 2;
    dados.Escalas.push_back(e);
    return dados;
}
}  // namespace

TEST(Apuracao, RotationTwoByTwoFromItsStart) {
    DadosTeste dados = Rodizio2x2(D(2024, 1, 1));
    PontoTeste p(dados, "202401");
    std::string classes;
    // F marks a day off and T any other class: 1 and 2 January are worked, 3 and 4 are off, then
    // the cycle repeats.
    for (int d = 1; d <= 8; ++d) classes += p.fTrabalhaNoDia(D(2024, 1, d)) == NaoTrabalha ? 'F' : 'T';
    EXPECT_EQ(classes, "TTFFTTFF");
    EXPECT_EQ(p.fTrabalhaNoDia(D(2024, 1, 2)), PerUnico);  // answered from the memo
}

TEST(Apuracao, RotationKeepsItsCycleInLaterMonths) {
    // The position at a later month's start comes from a walk: the cycle must go on unbroken.
    DadosTeste dados = Rodizio2x2(D(2024, 1, 1));
    for (int mes : {3, 4, 5}) {
        PontoTeste p(dados, "2024" + std::string(mes < 10 ? "0" : "") + std::to_string(mes));
        for (int d = 1; d <= 28; ++d) {
            TDateTime data = D(2024, mes, d);
            // Days since the start, modulo the cycle of four: 1 March is 60 days on, remainder 0,
            // so it is worked; 1 April is 91 days on, remainder 3, so it is off.
            int desde = int(data.Val - D(2024, 1, 1).Val);
            bool trabalha = desde % 4 < 2;
            EXPECT_EQ(p.fTrabalhaNoDia(data) != NaoTrabalha, trabalha) << mes << "/" << d;
        }
    }
}

TEST(Apuracao, RotationWithClosingDay20) {
    DadosTeste dados = Rodizio2x2(D(2023, 12, 1));
    dados.Fun.DiaFechamento = 20;
    PontoTeste p(dados, "202403");
    // Walks the period by its day numbers, since it crosses a month: 21 February to 20 March. The
    // first day is 82 days after 1 December, remainder 2, and so a day off.
    for (int x = int(p.DataInicial().Val); x <= int(p.DataFinal().Val); ++x) {
        TDateTime data(double(x) + 0.0);
        bool trabalha = int(data.Val - D(2023, 12, 1).Val) % 4 < 2;
        EXPECT_EQ(p.fTrabalhaNoDia(data) != NaoTrabalha, trabalha) << DateToStr(data);
    }
}

TEST(Apuracao, CalendarListsAndLeaves) {
    DadosTeste dados;
    dados.FeriadosFun = {"20240329"};
    dados.Faltas = {"20240305"};
    dados.Folgas = {"20240306"};
    dados.Situacoes.push_back({D(2024, 3, 11), D(2024, 3, 12), Situacao});
    dados.Ferias.push_back({D(2024, 3, 20), 0, Ferias});
    PontoTeste p(dados, "202403");
    EXPECT_TRUE(p.TemDescansoSemanal(D(2024, 3, 10)));
    EXPECT_FALSE(p.TemDescansoSemanal(D(2024, 3, 11)));
    EXPECT_TRUE(p.TemFeriadoFun(D(2024, 3, 29)));
    // The same date is a holiday of the employee only: the company's list is asked separately and
    // does not contain it.
    EXPECT_FALSE(p.TemFeriadoEmpCC(D(2024, 3, 29)));
    EXPECT_TRUE(p.TemFalta(D(2024, 3, 5)));
    EXPECT_TRUE(p.TemFolga(D(2024, 3, 6)));
    EXPECT_EQ(p.fPuxaSitFer(D(2024, 3, 10)), DiaNormal);
    EXPECT_EQ(p.fPuxaSitFer(D(2024, 3, 12)), Situacao);
    EXPECT_EQ(p.fPuxaSitFer(D(2024, 3, 31)), Ferias);  // open end
    p.pAddFolga("20240307");
    p.pAddFolga("20240307");
    // Adding the same date twice leaves one entry, and the fixture's 6 March is not counted in
    // this list either.
    EXPECT_EQ(p.Folgas().Count(), 1);
    EXPECT_TRUE(p.fVerificaFolga(D(2024, 3, 7)));
    p.pExcluiFolga("20240307");
    EXPECT_FALSE(p.fVerificaFolga(D(2024, 3, 7)));
}

// Without an assignment the engine still returns an object, with schedule 0, so callers need no
// null check; the day then counts as not worked. The day lookup differs: it returns null for a day
// that has not been loaded.
TEST(Apuracao, NoAssignmentGivesAnEmptyOne) {
    DadosTeste dados;
    dados.Escalas.clear();
    PontoTeste p(dados, "202403");
    TDadosEscalaPonto* e = p.BuscaEscala(D(2024, 3, 4));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Quadro, 0);
    EXPECT_EQ(p.fTrabalhaNoDia(D(2024, 3, 4)), NaoTrabalha);
    EXPECT_EQ(p.fFindDataPonto(D(2024, 3, 4)), nullptr);
}

TEST(Apuracao, ToleratedDayEnds) {
    DadosTeste dados;
    dados.Quadros[1].Dias[1] = "08:00 17:00";
    PontoTeste p(dados, "202403");
    p.wConfigPonto->wMinTolFal = 10;
    TDataPonto d(&p);
    d.wData = D(2024, 3, 4);
    // 08:07 is 7 minutes late and 16:55 is 5 minutes early, both within the 10 allowed, so both
    // ends of the day are tolerated. At 08:11 the start is 11 minutes late and only the end still
    // counts.
    for (const char* h : {"08:07", "12:00", "13:00", "16:55"}) d.pCriaHora(h, NJ, true, 0, "", false);
    EXPECT_EQ(p.fDiaTolerado(&d), 2);
    d.wHorarios[0].wHora = "08:11";
    EXPECT_EQ(p.fDiaTolerado(&d), 1);
}

TEST(Apuracao, StoredPunchesOfADateAndTodaysCompletion) {
    DadosTeste dados;
    dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 17:00");
    dados.Batidas(D(2024, 3, 5), "08:02");
    PontoTeste p(dados, "202403");
    EXPECT_EQ(p.BuscaPontoGravado(D(2024, 3, 4), false, nullptr).size(), 4u);
    EXPECT_TRUE(p.BuscaPontoGravado(D(2024, 3, 6), false, nullptr).empty());
    TListaPeriodoPonto per;
    per.Add("08:00", "12:00");
    per.Add("13:00", "17:00");
    // The single punch 08:02 is taken as the one for 08:00, and the three scheduled times after it
    // are filled in; wQtdBatHj counts those three and not the stored one.
    auto hoje = p.BuscaPontoGravado(D(2024, 3, 5), true, &per);
    ASSERT_EQ(hoje.size(), 4u);
    EXPECT_EQ(hoje[1].wHora, "12:00");
    EXPECT_EQ(hoje[2].wHora, "13:00");
    EXPECT_EQ(hoje[3].wHora, "17:00");
    EXPECT_EQ(p.wQtdBatHj, 3);
    // A day with stored punches may be written only when the second argument is true; 6 March has
    // none and may be written either way.
    EXPECT_FALSE(p.fPodeGravarDia(D(2024, 3, 4), false));
    EXPECT_TRUE(p.fPodeGravarDia(D(2024, 3, 4), true));
    EXPECT_TRUE(p.fPodeGravarDia(D(2024, 3, 6), false));
    EXPECT_TRUE(p.fVerificaPontoGravado());
}

TEST(Apuracao, RestDaysLostThroughAbsences) {
    // Absences on Tuesday 5 and Thursday 7 March (one ISO week): Sunday 10 is lost once.
    // An absence on Monday 18 costs Sunday 24 unless that Sunday is in vacation.
    DadosTeste dados;
    dados.Faltas = {"20240305", "20240307", "20240318"};
    {
        PontoTeste p(dados, "202403");
        auto l = p.fDomingosDescontados(false, nullptr, nullptr, false);
        EXPECT_EQ(l->ToStringArray(), (std::vector<std::string>{"20240310", "20240324"}));
    }
    // The vacation covers Sunday 24 March, so only the 10th remains lost. The change is followed
    // by a new engine, so nothing read before it can answer.
    dados.Ferias.push_back({D(2024, 3, 23), D(2024, 3, 25), Ferias});
    {
        PontoTeste p(dados, "202403");
        auto l = p.fDomingosDescontados(false, nullptr, nullptr, false);
        EXPECT_EQ(l->ToStringArray(), (std::vector<std::string>{"20240310"}));
    }
}

TEST(Apuracao, RestDaysLostInTheFollowingWeek) {
    DadosTeste dados;
    dados.Faltas = {"20240305"};
    // The absence of 5 March would cost Sunday the 10th, as in the test above; with this rule the
    // loss moves one week on, to the 17th.
    dados.Regras = [](TConfigPontoQEV& c) { c.wDSRSemanaSubsequente = true; };
    PontoTeste p(dados, "202403");
    auto l = p.fDomingosDescontados(false, nullptr, nullptr, false);
    EXPECT_EQ(l->ToStringArray(), (std::vector<std::string>{"20240317"}));
}

TEST(Apuracao, PreviousMonthAbsenceCostsTheRestDayAcrossTheMonthTurn) {
    // Friday 29 February: its week ends on Sunday 3 March, which March's evaluation loses.
    DadosTeste dados;
    // The absence lies outside the period of 1 to 31 March, but the rest day it costs lies inside,
    // so the engine has to look at absences before its first day.
    dados.Faltas = {"20240229"};
    PontoTeste p(dados, "202403");
    auto l = p.fDomingosDescontados(false, nullptr, nullptr, false);
    EXPECT_EQ(l->ToStringArray(), (std::vector<std::string>{"20240303"}));
}

TEST(Apuracao, OnlyEarlierAbsencesDoNotShrinkTheStoredList) {
    // Asking for the absences before the period must not remove the period's stored absences:
    // TemFalta and later questions still see them.
    DadosTeste dados;
    dados.Faltas = {"20240229", "20240312"};
    PontoTeste p(dados, "202403");
    // The last argument limits the question to absences before the period, which leaves out 12
    // March and its Sunday, the 17th.
    auto l = p.fDomingosDescontados(false, nullptr, nullptr, true);
    EXPECT_EQ(l->ToStringArray(), (std::vector<std::string>{"20240303"}));
    EXPECT_TRUE(p.TemFalta(D(2024, 3, 12)));
    // Asked of the same engine after the limited question: the full answer shows that the first
    // call left the list as it was.
    auto todos = p.fDomingosDescontados(false, nullptr, nullptr, false);
    EXPECT_EQ(todos->ToStringArray(), (std::vector<std::string>{"20240303", "20240317"}));
}
