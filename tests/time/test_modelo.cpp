// The engine's model: rules, day objects, their card and the scheduled minutes.
#include <gtest/gtest.h>

#include "PontoFixture.h"
#include "time/uUtilPonto.h"

using namespace ondrel;
using namespace ondrel::teste;

// These defaults are what a company without any rule set keeps, so changing them also changes how
// an unconfigured company is evaluated.
TEST(ConfigPonto, NewRulesHaveTheNightWindowAndNothingElse) {
    ConfigTeste c(nullptr);
    EXPECT_EQ(c.wHoraNotIni, "22:00");
    EXPECT_EQ(c.wHoraNotFim, "05:00");
    EXPECT_EQ(c.ConfigDetCount(), 0);
    // Counts cannot be negative, so a sum of zero proves that each of the four lists is empty.
    EXPECT_EQ(c.wListaHENormal.Count() + c.wListaHENoturno.Count() + c.wListaHEDom.Count() + c.wListaHEDomNot.Count(), 0);
    EXPECT_EQ(c.wVerbaHe, 0);
    EXPECT_FALSE(c.wDSRSemanaSubsequente);
}

// The lists are built from two sources: the plain items set on the rules and the items of the
// daily bands. Every list is compared whole, so both a duplicate and an item in the wrong kind
// fail the test.
TEST(ConfigPonto, AtualizaListaHEListsEachCodeOnceInItsKind) {
    ConfigTeste c(nullptr);
    c.wVerbaHe = 100;
    c.wVerbaHeDom = 150;
    TConfigDetPonto* n = c.AddConfigDet();
    n->wTipoHE = hepNoturna;
    n->wTipoTotal = tdpDiario;
    n->wVerbaDescanso = 301;
    TConfigDetPonto* n2 = c.AddConfigDet();
    n2->wTipoHE = hepNoturna;
    n2->wTipoTotal = tdpDiario;
    // Same item, kind and total as the band before it: 301 must still come out once.
    n2->wVerbaDescanso = 301;
    TConfigDetPonto* d = c.AddConfigDet();
    d->wTipoHE = hepNormal;
    d->wTipoTotal = tdpDiario;
    d->wVerbaUnica = 200;
    d->wVerbaSeg = 201;
    d->wVerbaDom = 100;  // already listed as the plain item
    TConfigDetPonto* g = c.AddConfigDet();
    g->wTipoHE = hepNormal;
    g->wTipoTotal = tdpAgrupado;  // monthly bands are no daily overtime item
    g->wVerbaUnica = 999;
    c.AtualizaListaHE();
    // The night bands set only wVerbaDescanso, so 301 lands in the Sunday night list and the
    // ordinary night list stays empty.
    EXPECT_EQ(c.GetListaConfigVerbasHENoturnaDomingo(), (TArrayOfIntegerPonto{301}));
    EXPECT_TRUE(c.GetListaConfigVerbasHENoturna().empty());
    // 100 comes from wVerbaHe, 200 and 201 from the normal band. The band's wVerbaDom repeats 100
    // and adds nothing, and 999 is left out because its band is grouped.
    EXPECT_EQ(c.GetListaConfigVerbasHENormal(), (TArrayOfIntegerPonto{100, 200, 201}));
    EXPECT_EQ(c.GetListaConfigVerbasHENormalDomingo(), (TArrayOfIntegerPonto{150}));
    c.ClearPontoDet();
    EXPECT_EQ(c.ConfigDetCount(), 0);
}

// Clear empties the values of a band but must leave wConfInativa as it was, so a caller that wants
// the band active again has to reset the flag itself.
TEST(ConfigPonto, DetailClearKeepsInactiveFlag) {
    ConfigTeste c(nullptr);
    TConfigDetPonto* d = c.AddConfigDet();
    d->wVerbaSab = 5;
    d->wHorasApos = "02:00";
    d->wConfInativa = true;
    d->Clear();
    EXPECT_EQ(d->wVerbaSab, 0);
    EXPECT_EQ(d->wHorasApos, "");
    EXPECT_TRUE(d->wConfInativa);
}

TEST(UtilPonto, CurrDivRoundsToFourDecimalsAndKeepsTheDefault) {
    // 10 / 3 is 3.3333 at four decimals, held as the raw integer 33333. With a zero divisor the
    // third argument comes back instead of an error.
    EXPECT_EQ(fCurrDiv(Currency(10), Currency(3), Currency(7)), Currency::FromRaw(33333));
    EXPECT_EQ(fCurrDiv(Currency(10), Currency(0), Currency(7)), Currency(7));
    EXPECT_EQ(fMinutos("08:30"), 510);
}

TEST(DataPonto, CardSumsReferencesAndFindsItemsAfterChanges) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    TDataPonto d(&p);
    EXPECT_EQ(d.fIndVerba(10), -1);
    d.pSomaVerba(10, Currency(0));  // nothing for a zero reference
    d.pSomaVerba(0, Currency(1));   // nor for code 0
    EXPECT_TRUE(d.wCartaoPonto.empty());
    d.pSomaVerba(10, Currency(2));
    EXPECT_EQ(d.fRefVerba(10), Currency(2));
    d.pSomaVerba(20, Currency::FromRaw(5000));
    d.pSomaVerba(10, Currency(1));
    // The second sum on item 10 adds to its entry, 2 + 1 = 3, and creates no new one, which is why
    // item 20 is still at index 1.
    EXPECT_EQ(d.fRefVerba(10), Currency(3));
    EXPECT_EQ(d.fIndVerba(20), 1);
    d.pZeraVerba(10);
    // Zeroing an item removes its entry, so item 20 moves from index 1 to 0. An index kept from
    // before pZeraVerba is no longer valid.
    EXPECT_EQ(d.fIndVerba(10), -1);
    EXPECT_EQ(d.fIndVerba(20), 0);
    EXPECT_EQ(d.fRefVerba(20), Currency::FromRaw(5000));
}

TEST(DataPonto, CriaHoraPadsAndSkipsBlanks) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    TDataPonto d(&p);
    d.wData = D(2024, 3, 4);
    d.pCriaHora("7:45", NJ, true, 0, "", false);
    d.pCriaHora("  ", NJ, true, 0, "", false);
    ASSERT_EQ(d.wHorarios.size(), 1u);
    EXPECT_EQ(d.wHorarios[0].wHora, "07:45");
    // Here an empty time does create an entry, because the call describes a period marker with a
    // scheduled time; the blank punch above was dropped.
    d.pCriaHora("", PerNJ, false, 0, "13:00", true);
    ASSERT_EQ(d.wHorarios.size(), 2u);
    EXPECT_EQ(d.wHorarios[1].wHoraQuadro, "13:00");
    // Of the two entries only 07:45 counts as a punch; the marker has no time of its own.
    EXPECT_EQ(d.fTotalBatidas(), 1);
    d.wTipoSitFer = PerUnico;
    EXPECT_EQ(d.fTipoDoDia(), "Período único");
    d.wTipoSitFer = Situacao;
    EXPECT_EQ(d.fTipoDoDia(), "Em Situação");
}

// 4 March 2024 is a Monday and 3 March a Sunday. No punches are given, so the four entries of the
// Monday come from the schedule alone.
TEST(DataPonto, CarregaHorarioFillsTheScheduleOnlyOnWorkingDays) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    TDataPonto seg(&p);
    seg.wData = D(2024, 3, 4);
    seg.wTipoSitFer = DiaNormal;
    seg.pCarregaHorario(false);
    ASSERT_EQ(seg.wHorarios.size(), 4u);
    EXPECT_EQ(seg.wHorarios[0].wHora, "08:00");
    EXPECT_EQ(seg.wHorarios[3].wHora, "17:00");
    // An origin of -1 with Marcado false is how an entry filled from the schedule looks when
    // nobody punched it.
    EXPECT_EQ(seg.wHorarios[0].wOrigem, -1);
    EXPECT_EQ(seg.wHorarios[0].wTipoFalta, NJ);
    EXPECT_FALSE(seg.wHorarios[0].Marcado);

    TDataPonto dom(&p);
    dom.wData = D(2024, 3, 3);
    dom.wTipoSitFer = NaoTrabalha;
    dom.pCarregaHorario(false);
    EXPECT_TRUE(dom.wHorarios.empty());
}

TEST(DataPonto, TwoAfternoonPunchesStandForTheMorningPeriod) {
    DadosTeste dados;
    // A morning absence marked by two period markers, then the afternoon punched.
    dados.BatidasTipos(D(2024, 3, 5), {{"", PerNJ}, {"", PerNJ}, {"13:00", NJ}, {"17:00", NJ}});
    dados.Batidas(D(2024, 3, 6), "");  // an untimed punch: the day's scheduled times are collected
    PontoTeste p(dados, "202403");
    TDataPonto d(&p);
    d.wData = D(2024, 3, 5);
    d.wTipoSitFer = DiaNormal;
    d.pCarregaHorario(false);
    ASSERT_EQ(d.wHorarios.size(), 4u);
    EXPECT_EQ(d.wHorarios[0].wHoraQuadro, "08:00");  // the first period's times are collected
    EXPECT_EQ(d.wHorarios[1].wHoraQuadro, "12:00");
    EXPECT_EQ(d.wHorarios[2].wHora, "13:00");
    EXPECT_EQ(d.wHorarios[2].wHoraQuadro, "");  // punched times stand for themselves

    TDataPonto f(&p);
    f.wData = D(2024, 3, 6);
    f.wTipoSitFer = DiaNormal;
    f.pCarregaHorario(false);
    // A single untimed punch yields one entry paired with the first scheduled time; the other
    // three times of the day are not added.
    ASSERT_EQ(f.wHorarios.size(), 1u);
    EXPECT_EQ(f.wHorarios[0].wHora, "");
    EXPECT_EQ(f.wHorarios[0].wHoraQuadro, "08:00");
}

// pCriaFolga puts the scheduled time in wHoraQuadro and leaves wHora empty, whereas
// pCarregaHorario on an unpunched day writes it to wHora.
TEST(DataPonto, CriaFolgaMarksEachScheduledTime) {
    DadosTeste dados;
    PontoTeste p(dados, "202403");
    TDataPonto d(&p);
    d.wData = D(2024, 3, 4);
    d.pCriaFolga();
    ASSERT_EQ(d.wHorarios.size(), 4u);
    EXPECT_EQ(d.wHorarios[2].wHoraQuadro, "13:00");
    EXPECT_EQ(d.wHorarios[2].wHora, "");
    EXPECT_EQ(d.wHorarios[2].wTipoFalta, NaoDesconta);
}

TEST(Quadro, MinsQuadroSumsPeriodsAcrossMidnightOrTakesTheFlexibleHours) {
    TDadosQuadroDiaPonto q;
    q.Periodos.Add("08:00", "12:00");
    q.Periodos.Add("13:00", "17:00");
    // 08:00-12:00 and 13:00-17:00 are 240 minutes each, 480 together, and the widest gap between
    // them is the 60 minutes from 12:00 to 13:00.
    EXPECT_EQ(fMinsQuadro(&q), 480);
    EXPECT_EQ(q.Periodos.MinsMaiorFolga(), 60);
    EXPECT_EQ(q.Periodos.AntesMaiorFolga().Termino, "12:00");
    EXPECT_EQ(q.Periodos.AposMaiorFolga().Inicio, "13:00");
    TDadosQuadroDiaPonto n;
    n.Periodos.Add("22:00", "05:00");
    // An end before the start means the next day: 2 hours to midnight plus 5 after it are 420
    // minutes.
    EXPECT_EQ(fMinsQuadro(&n), 420);
    // With one period there is no gap to split at, so the same period answers for both sides.
    EXPECT_EQ(n.Periodos.AntesMaiorFolga().Inicio, "22:00");
    EXPECT_EQ(n.Periodos.AposMaiorFolga().Termino, "05:00");
    TDadosQuadroDiaPonto f;
    f.HorasFlex = 7;
    f.MinutosFlex = 20;
    // Without periods the flexible hours count, 7 * 60 + 20 = 440, and asking for the period
    // before the gap gives an empty one rather than failing.
    EXPECT_EQ(fMinsQuadro(&f), 440);
    EXPECT_EQ(f.Periodos.AntesMaiorFolga().Inicio, "");
}
