// Absences: the absent minutes of a day by type, under the tolerances, turned into hours or
// days; and at the closing, absences paid back with overtime.
#include "time/uApuracaoPonto_Interno.h"

#include <algorithm>
#include <cstdlib>

#include "time/uUtilPonto.h"

namespace ondrel {

using uTypesPonto::TTipoFalta;

namespace {

// Minute types in wFaltaPonto are plain ints with -1 for "no type set", so these two tests take an
// int rather than TTipoFalta; -1 belongs to neither group.
bool TipoNJ(int t) { return t == NJ || t == PerNJ || t == DiaNJ; }
bool TipoJT(int t) { return t == JT || t == PerJT || t == DiaJT; }
// Takes the keys built by fChavesHE: five digits of percentage, then the code. "000500012" gives
// 12. A key shorter than five characters makes substr throw.
int CodigoDaChave(const std::string& chave) { return std::atoi(chave.substr(5).c_str()); }

// Overtime that paid back prDesconto of absences lowers a weekly-rest item of the month card as
// far as the weekly rest lost in the month itself (prMesAtual) goes; that amount goes down too.
void AbateDSRMesAtual(Currency prDesconto, Currency& prMesAtual, Currency& prReferencia) {
    // A negative month amount counts as zero, so it never raises the card item. With prDesconto 5
    // and prMesAtual 3, r is 3: the month amount ends at 0 and the card item falls by 3, not 5.
    Currency atual = prMesAtual > Currency(0) ? prMesAtual : Currency(0);
    Currency r = prDesconto < atual ? prDesconto : atual;
    prMesAtual = prDesconto > prMesAtual ? Currency(0) : prMesAtual - r;
    prReferencia -= r;
}

}  // namespace

// ====================================================================== absences of a day
bool TCalculoPonto::fTipodeFaltaIgual() const {
    // Compares each marking with the first one, so a day with one marking or none counts as
    // uniform.
    const auto& h = wDataPonto->wHorarios;
    for (size_t i = 1; i < h.size(); ++i)
        if (h[i].wTipoFalta != h[0].wTipoFalta) return false;
    return true;
}
// One marking that has a time and is not a marker is enough to answer no; a day without markings
// answers yes.
bool TCalculoPonto::FaltouDiaTodo() const {
    for (const auto& h : wDataPonto->wHorarios)
        if (TemHora(h) && !EhMarcador(h.wTipoFalta)) return false;
    return true;
}
int TCalculoPonto::fDiasCompensados(TDateTime d) {
    // Counts the compensated weekdays in the week of d that have no scheduled periods. The result
    // is zero unless both the configuration and the employee allow the discount.
    if (!(C.wDescDiaComp && wFun->PodeDescDiaComp)) return 0;
    TDadosQuadroDiaPonto* q = A.fQuadroHorario(0, d);
    int n = 0, dow = DayOfWeek(d);
    for (int w = 0; w <= 6; ++w) {
        if (!q->DiaCompensado.Contem(w)) continue;
        // w runs from 0 and DayOfWeek from 1, hence the +1: with dow 4, w = 6 looks at d + 3 and w
        // = 3 at d itself.
        TDateTime dw(d.Val + (w + 1 - dow));
        if (A.fQuadroHorario(0, dw)->Periodos.Count() == 0) ++n;
    }
    return n;
}

void TCalculoPonto::pCalculaFaltas() {
    // There are two routes. A fully missed day is posted at once as one item and the method
    // returns; any other day has its missing minutes counted in runs, which pContabilizaFaltas
    // adds to wContaFalJT and wContaFalNJ under the tolerances.
    TDataPonto* dp = wDataPonto;
    wDescontou = false;
    TDadosQuadroDiaPonto* dia = A.fQuadroHorario(0, wDataQuadro->wData);
    int verbaNJDia = C.wVerbaFalNJustDia;  // may stand for the hours item on a compensated day
    // The first marking decides the type of the day, and a day without markings counts as NJ.
    int t = dp->wHorarios.empty() ? int(NJ) : int(dp->wHorarios[0].wTipoFalta);
    bool diaHoras = false;
    if (C.wConfigDiaComp == 1 && dia->DiaCompensado.Contem(Semana0(FData)) && !dp->wHorarios.empty() && t != JT &&
        t != DiaJT) {
        // Bars the whole-day route below, so the absence on a compensated day is counted in
        // minutes.
        diaHoras = true;
        verbaNJDia = C.wVerbaFalNJustHor;
    }
    // A whole day needs scheduled time to miss (or a flexible quota): a holiday without a
    // schedule is no absence.
    bool temQuadro = !wListaHorQuadroAux.empty() || FFlex;
    // Equal list sizes mean that the whole schedule is missing. The day must also have a
    // configured code for its type and one single type throughout; a flexible schedule may mix
    // types if the first is JT or DiaJT.
    if (!diaHoras && temQuadro && wHoraQuadro.size() == wListaHorQuadroAux.size() &&
        ((verbaNJDia > 0 && TipoNJ(t)) || (C.wVerbaFalJustDia > 0 && TipoJT(t))) &&
        (fTipodeFaltaIgual() || (FFlex && (t == JT || t == DiaJT)))) {
        Currency fator;
        if (wFun->Horista) {
            fator = Horas(fMinsQuadro(dia));
        } else {
            int c = fDiasCompensados(FData);
            // A day of absence weighs more when compensated days shorten the six-day week: c = 1
            // gives 6/5 = 1.2 days and c = 2 gives 6/4 = 1.5. From c = 6 on the factor is fixed at
            // 1, since the divisor would be zero or negative.
            fator = c >= 6 ? Currency(1) : fCurrDiv(Currency(6), Currency(6 - c), Currency(1));
        }
        if (TipoNJ(t)) {
            // Hourly employees are posted under the hours code, matching the factor computed above
            // in hours; the others get the day code.
            int verba = wFun->Horista ? C.wVerbaFalNJustHor : verbaNJDia;
            dp->pSomaVerba(verba, fator);
            wDescontou = verba > 0;
        } else {
            int verba = wFun->Horista ? C.wVerbaFalJustHor : C.wVerbaFalJustDia;
            dp->pSomaVerba(verba, fator);
            wDescontou = false;
        }
        // Remembers the day for the weekly-rest discount. The date key keeps a day from being
        // listed twice if it is calculated again.
        if (C.wVerbaDescDSR >= 1 && TipoNJ(t) && FaltouDiaTodo()) {
            std::string chave = ChaveData(FData);
            if (wListaDiasFaltas.IndexOf(chave) < 0) wListaDiasFaltas.AddObject(chave, dp);
        }
        return;
    }

    // Must be cleared before pTiposDeFaltas, which increments it for each minute of a PerNJ
    // period.
    wContaFalPerNJ = 0;
    pTiposDeFaltas();
    wContaHora = 0;
    wContaFalJT = wContaFalNJ = 0;
    // FMarca holds the current run of consecutive minutes, FDia the total of the day. Both start
    // at zero here, but only FMarca is reset between runs.
    wMarcas.FMarcaJ = wMarcas.FMarcaN = wMarcas.FDiaJ = wMarcas.FDiaN = 0;
    // A day whose markings are all NaoDesconta stops here with its counters at zero. A day with no
    // markings goes on, because it is an absence.
    bool algumaOutra = dp->wHorarios.empty();
    for (const auto& h : dp->wHorarios)
        if (h.wTipoFalta != NaoDesconta) algumaOutra = true;
    if (!algumaOutra) return;

    if (wListaHorQuadroAux.empty()) {
        if (wHoraQuadro.empty() && FFlex) {
            // With no scheduled minutes to walk through, the daily quota is taken as a single run:
            // 8 hours and 30 minutes give 510.
            int mins = dia->HorasFlex * 60 + dia->MinutosFlex;
            if (TipoNJ(t))
                wMarcas.FMarcaN += mins;
            else if (TipoJT(t))
                wMarcas.FMarcaJ += mins;
            pContabilizaFaltas();
        }
        return;
    }
    size_t n = wHoraQuadro.size();
    // The first missing minute is skipped when it falls exactly on the start or end of a period,
    // so minutes 480 to 484 count as 4 if a period starts at 480. wContaHora then serves as the
    // first index of the loop below.
    if (n > 1 && C.wMinArre != 0 && dia->Periodos.Count() <= 2 && FTipo != PerUnico) {
        for (const auto& p : dia->Periodos)
            if (wHoraQuadro[0] == Min(p.Inicio) || wHoraQuadro[0] == Min(p.Termino)) {
                wContaHora = 1;
                break;
            }
    }
    for (size_t i = size_t(wContaHora); i < n; ++i) {
        // A gap in the minutes closes the run before the new minute is added, so each run is
        // tested against the tolerance by itself. The last run has no gap after it and is closed
        // at n - 1.
        if (i > size_t(wContaHora) && !Segue(wHoraQuadro[i - 1], wHoraQuadro[i])) {
            pContabilizaFaltas();
            wMarcas.FMarcaJ = wMarcas.FMarcaN = 0;
        }
        pSomaTol(i);
        if (i == n - 1) pContabilizaFaltas();
    }
}

void TCalculoPonto::pSomaTol(size_t i) {
    // A minute without a type, whether -1 or past the end of wFaltaPonto, counts as NJ. Types in
    // neither group, such as NaoDesconta, add nothing.
    int t = i < wFaltaPonto.size() ? wFaltaPonto[i] : -1;
    if (t == JT || t == PerJT || t == DiaJT)
        ++wMarcas.FMarcaJ;
    else if (t < 0 || t == NJ || t == PerNJ || t == DiaNJ)
        ++wMarcas.FMarcaN;
}

void TCalculoPonto::pContabilizaFaltas() {
    if (C.wTolArtigo58) {
        // Called once per run, since the day totals grow here. JT and NJ minutes are tested
        // together against the limits but rounded separately.
        wMarcas.FDiaJ += wMarcas.FMarcaJ;
        wMarcas.FDiaN += wMarcas.FMarcaN;
        if (wMarcas.FMarcaJ + wMarcas.FMarcaN > 5 && wMarcas.FDiaJ + wMarcas.FDiaN <= 10) {
            wContaFalJT += fArredondaMin(wMarcas.FMarcaJ);
            wContaFalNJ += fArredondaMin(wMarcas.FMarcaN);
        } else if (wMarcas.FDiaJ + wMarcas.FDiaN > 10) {
            // Assigns instead of adding: once the day passes 10 minutes, runs tolerated earlier
            // count too. NJ runs of 4, 6 and 3 give, before rounding, 0 after the first, 6 after
            // the second (day total 10) and 13 after the third.
            wContaFalJT = fArredondaMin(wMarcas.FDiaJ);
            wContaFalNJ = fArredondaMin(wMarcas.FDiaN);
        }
    } else if (wMarcas.FMarcaJ + wMarcas.FMarcaN > C.wMinTolFal) {
        // The tolerance is a threshold, not a deduction: with wMinTolFal 5, a run of 5 is dropped
        // and a run of 6 counts in full.
        wContaFalJT += fArredondaMin(wMarcas.FMarcaJ);
        wContaFalNJ += fArredondaMin(wMarcas.FMarcaN);
    }
}

int TCalculoPonto::IndiceQuadro(int m) const {
    // Callers pass -1 for a marking without any time, and it must match no minute.
    if (m < 0) return -1;
    for (size_t i = 0; i < wHoraQuadro.size(); ++i)
        if (wHoraQuadro[i] == m) return int(i);
    return -1;
}

void TCalculoPonto::pTiposDeFaltas() {
    // Fills wFaltaPonto with one type for each minute of wHoraQuadro, index by index, which is
    // what pSomaTol reads. Later markings overwrite the types set by earlier ones.
    wTemFaltaPeriodo = false;
    size_t n = wHoraQuadro.size();
    wFaltaPonto.assign(n, -1);
    const auto& h = wDataPonto->wHorarios;
    if (FFlex) {
        // A flexible schedule gets one type for all minutes, taken from the first marking without
        // a time or the one just before it. Unless one of these is JT or DiaJT, the type stays -1,
        // which pSomaTol counts as NJ.
        int tipo = -1;
        for (size_t k = 0; k < h.size(); ++k)
            if (!TemHora(h[k])) {
                auto jt = [](TTipoFalta x) { return x == JT || x == DiaJT; };
                if (jt(h[k].wTipoFalta) || (k > 0 && jt(h[k - 1].wTipoFalta))) tipo = JT;
                break;
            }
        std::fill(wFaltaPonto.begin(), wFaltaPonto.end(), tipo);
        return;
    }
    // A whole-day type on the first marking covers all minutes, so the other markings need not be
    // looked at.
    if (!h.empty() && (h[0].wTipoFalta == DiaNJ || h[0].wTipoFalta == DiaJT)) {
        std::fill(wFaltaPonto.begin(), wFaltaPonto.end(), int(h[0].wTipoFalta));
        return;
    }
    // Period markers of type 3 without a time, laid from the first position on.
    wFaltaPonto.clear();
    const auto& q = wDataQuadro->wHorarios;
    for (size_t i = 0; i + 1 < h.size(); i += 2) {
        if (!(h[i].wTipoFalta == PerJT && !TemHora(h[i]))) continue;
        if (i + 1 >= q.size() || !TemHora(q[i + 1])) continue;
        int ini = Min(q[i].wHora), fim = Min(q[i + 1].wHora);
        // The period is cut at the first timed marking from i onward if that comes before its end:
        // for a period from 480 to 720 and a marking at 600, 120 minutes are laid.
        int limite = fim;
        for (size_t k = i; k < h.size(); ++k)
            if (TemHora(h[k])) {
                int b = Min(h[k].wHora);
                if (b < limite) limite = b;
                break;
            }
        // The size test keeps the vector within n and also ends the loop if m never meets limite.
        for (int m = ini; m != limite && wFaltaPonto.size() < n; m = IncMin(m, 1)) wFaltaPonto.push_back(PerJT);
    }
    // Restores the one-to-one match with wHoraQuadro; minutes not covered so far get -1.
    wFaltaPonto.resize(n, -1);
    for (size_t k = 0; k < h.size(); ++k) {
        const THorarioPonto& p = h[k];
        // A marking without a time is placed one minute after its scheduled time. If that is blank
        // too, m becomes -1 and nothing is looked up.
        int m = TemHora(p) ? Min(p.wHora) : IncMin(Min(p.wHoraQuadro), 1);
        if (!TemHora(p) && Trim(p.wHoraQuadro).empty()) m = -1;
        int tipo = int(p.wTipoFalta);
        if (p.wTipoFalta == PerNJ || p.wTipoFalta == PerJT) {
            if (p.wTipoFalta == PerNJ) wTemFaltaPeriodo = true;
            int pos = IndiceQuadro(m);
            // The starting minute itself may not be among the missing ones, so the next is tried.
            // The m >= 0 test keeps a marking without a time from turning into minute 0.
            if (pos < 0 && m >= 0) pos = IndiceQuadro(IncMin(m, 1));
            if (pos < 0) continue;
            // A period type runs forward to the first gap, so it never spills into the next run of
            // missing minutes.
            for (size_t j = size_t(pos); j < n; ++j) {
                if (j > size_t(pos) && !Segue(wHoraQuadro[j - 1], wHoraQuadro[j])) break;
                wFaltaPonto[j] = tipo;
                if (p.wTipoFalta == PerNJ) ++wContaFalPerNJ;
            }
            continue;
        }
        if (m < 0) continue;
        // Even positions are entries and odd ones exits. An exit looks first at the minute before
        // it, then at its own.
        int pos = (k % 2 == 0) ? IndiceQuadro(m) : IndiceQuadro(IncMin(m, -1));
        if (pos < 0 && k % 2 == 1) pos = IndiceQuadro(m);
        if (pos >= 0) {
            // The missing minutes lead up to this marking, so its type is laid backward to the
            // nearest gap. With minutes 480 to 490 missing and an entry at 490, all eleven take
            // its type.
            for (int j = pos; j >= 0; --j) {
                if (j < pos && !Segue(wHoraQuadro[size_t(j)], wHoraQuadro[size_t(j) + 1])) break;
                wFaltaPonto[size_t(j)] = tipo;
            }
            continue;
        }
        // Nothing is missing up to the marking, so the absence is sought after it: an exit at 700
        // with 701 to 710 missing types those ten minutes. When A.wTirar is positive, a start that
        // many minutes later is tried as well.
        pos = IndiceQuadro(IncMin(m, 1));
        if (pos < 0 && A.wTirar > 0) pos = IndiceQuadro(IncMin(m, A.wTirar + 1));
        if (pos < 0) continue;
        for (size_t j = size_t(pos); j < n; ++j) {
            if (j > size_t(pos) && !Segue(wHoraQuadro[j - 1], wHoraQuadro[j])) break;
            wFaltaPonto[j] = tipo;
        }
    }
}

void TCalculoPonto::pTrocaPorDia(int verbaHoras, Currency horas, int verbaDia) {
    TDataPonto* dp = wDataPonto;
    // Swaps part of the hours item for one day: 10 hours with horas = 8 leave 2 hours and add 1
    // day. If nothing is left, the hours item is cleared instead of being set to zero.
    Currency resto = dp->fRefVerba(verbaHoras) - horas;
    if (resto == Currency(0))
        dp->pZeraVerba(verbaHoras);
    else
        Define(dp, verbaHoras, resto);
    dp->pSomaVerba(verbaDia, Currency(1));
}

void TCalculoPonto::pVerificaCompensacaoFaltaHEFeriado() {
    // For each holiday on the card, works out again the weekly rest lost through the week before
    // it, now net of overtime, and takes the difference from the month card.
    auto& card = A.wCartaoPontoAgr;
    for (TDataPonto* feriado : fDiasDescanso()) {
        if (!A.TemFeriadoFun(feriado->wData)) continue;
        int seg = Segunda(DataInt(feriado->wData)) - 7;
        std::vector<TDataPonto*> semana = fSemanaAnterior(TDateTime(double(seg)));
        A.wDatasSemanaDSR = semana;
        Currency d, h;
        for (TDataPonto* dd : semana) {
            if (DescansoOuFeriado(dd->wData)) continue;
            // Only working days with a posted absence item are weighed; a negative balance
            // elsewhere does not cost weekly rest here.
            if (dd->fIndVerba(C.wVerbaFalNJustHor) < 0 && dd->fIndVerba(C.wVerbaFalNJustDia) < 0) continue;
            Currency b = fVerificaSaldoHE(A.wListaDatas, false, dd->wData);
            if (b < Currency(0)) {
                // A deficit that reaches the scheduled hours counts as one day, a smaller one as
                // hours: on an 8-hour day, -8 adds 1 to d and -3 adds 3 to h.
                if (-b >= HorasQuadro(dd->wData))
                    d += Currency(1);
                else
                    h += -b;
            }
        }
        // The weekly rest compared is the one posted on the holiday itself: in this mode the
        // week before a rest day is discounted on that rest day.
        TDataPonto* s = feriado;
        std::string mes = AnoMes(s->wData);
        bool diasHs = ContaDias(C.wVerbaDescDSRHs, mes);
        if ((diasHs && h == Currency(0)) || (ContaHoras(C.wVerbaDescDSRHs, mes) && s->fRefVerba(C.wVerbaDescDSRHs) > Currency(0))) {
            int i = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
            // Takes off only what overtime has covered: with 7 hours posted on the holiday and h =
            // 3, the card falls by 4 and 3 remain for this holiday.
            if (i >= 0) card[size_t(i)].wReferencia -= s->fRefVerba(C.wVerbaDescDSRHs) - h;
        }
        if (!diasHs && s->fRefVerba(C.wVerbaDescDSR) > Currency(0)) {
            int i = C.wVerbaDescDSR > 0 ? A.fPesquisaVerba(C.wVerbaDescDSR) : -1;
            if (i >= 0) card[size_t(i)].wReferencia -= s->fRefVerba(C.wVerbaDescDSR) - d;
        }
    }
}

// ====================================================================== absences paid back with overtime
std::vector<std::string> TCalculoPonto::fChavesHE(bool seguinte) {
    // Both parts of the key are zero-padded, so sorting as text orders by percentage and then by
    // code: 50% with code 12 ("000500012") comes before 100% with code 7 ("001000007"). The
    // cheapest overtime is thus used first.
    std::vector<std::string> codigos;
    for (int i = 0; i < wListaHE.Count(); ++i) codigos.push_back(wListaHE[i]);
    if (!seguinte) std::sort(codigos.begin(), codigos.end());
    std::vector<std::string> chaves;
    for (const auto& c : codigos) {
        int v = std::atoi(c.c_str());
        if (!seguinte && v == C.wVerbaAdicNotHE) continue;
        int64_t perc = Trunc(Dados(v)->PercHoraExtra);
        chaves.push_back(Zeros(int(perc), 5) + Zeros(v, 4));
    }
    std::sort(chaves.begin(), chaves.end());
    return chaves;
}

Currency TCalculoPonto::pDescontoComum(int prVerba) {
    auto& card = A.wCartaoPontoAgr;
    int o = A.fPesquisaVerba(prVerba);
    // -1 tells callers that one of the two items is not on the card, as distinct from a discount
    // of zero.
    if (o < 0 || wDesconto.wPosFalta < 0) return Currency(-1);
    Currency& ro = card[size_t(o)].wReferencia;
    Currency& ra = card[size_t(wDesconto.wPosFalta)].wReferencia;
    // Takes the smaller of the two amounts from both items, so neither goes below zero: 10 hours
    // of overtime against 4 of absence leave 6 and 0. The running total is what the recalculations
    // later compare with.
    Currency d = ro > ra ? ra : ro;
    ro -= d;
    ra -= d;
    wDesconto.wValorTotDesc += d;
    return d;
}

void TCalculoPonto::pDescontaHoras(int prVerba, bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    Currency d = pDescontoComum(prVerba);
    if (d < Currency(0)) return;
    int dsrHs = C.wVerbaDescDSRHs;
    int rh = dsrHs > 0 ? A.fPesquisaVerba(dsrHs) : -1;
    if (!seguinte) {
        if (rh >= 0 && card[size_t(rh)].wReferencia > Currency(0)) {
            // Weekly rest kept in hours falls along with the absence. Kept in days it cannot be
            // reduced by hours, so it is only flagged and pRecalculaDSRHoras counts it after all
            // overtime has been used.
            if (ContaHoras(dsrHs, ""))
                card[size_t(rh)].wReferencia -= d;
            else if (ContaDias(dsrHs, ""))
                wDesconto.wAnalisaDSRHoras = true;
            if (card[size_t(rh)].wReferencia < Currency(0)) {
                int rd = C.wVerbaDescDSR > 0 ? A.fPesquisaVerba(C.wVerbaDescDSR) : -1;
                if (rd >= 0) {
                    // What the hours item could not absorb is taken from the weekly-rest days, in
                    // whole days only: 3 hours less 20 is -17, which at 8 hours a day removes 2
                    // days.
                    Currency q = fCurrDiv(card[size_t(rh)].wReferencia, HorasDiarias(), Currency(0));
                    if (q < Currency(0)) q = -q;
                    card[size_t(rd)].wReferencia -= Currency(Trunc(q));
                    if (card[size_t(rd)].wReferencia < Currency(0)) card[size_t(rd)].wReferencia = Currency(0);
                }
                card[size_t(rh)].wReferencia = Currency(0);
            }
        }
    } else if (ContaHoras(dsrHs, "")) {
        if (rh >= 0) AbateDSRMesAtual(d, A.wDSRHorasMesAtual, card[size_t(rh)].wReferencia);
    } else if (ContaDias(dsrHs, "")) {
        wDesconto.wAnalisaDSRHoras = true;
    }
    // Removing items shifts positions on the card, so the caller must look up wPosFalta again
    // after each call.
    A.pEliminaVerbaZerada();
}

void TCalculoPonto::pDescontaDias(int prVerba, bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    Currency d = pDescontoComum(prVerba);
    // Unlike pDescontaHoras, this leaves zeroed items on the card, so wPosFalta stays valid
    // through the caller's loop. In the own-week variant the weekly rest is settled later, in step
    // 2.4.
    if (d < Currency(0) || !seguinte) return;
    int dsr = C.wVerbaDescDSR;
    if (ContaDias(dsr, "")) {
        int rd = A.fPesquisaVerba(dsr);
        if (rd >= 0) AbateDSRMesAtual(d, A.wDSRDiasMesAtual, card[size_t(rd)].wReferencia);
    } else if (ContaHoras(dsr, "")) {
        wDesconto.wAnalisaDSRDias = true;
    }
}

// Whole days of weekly-rest hours go to the weekly-rest days item.
void TCalculoPonto::pTransfereDiasInteiros() {
    auto& card = A.wCartaoPontoAgr;
    Currency hd = HorasDiarias();
    int rh = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
    // The amount must exceed one day; exactly hd hours stay in hours.
    if (rh < 0 || C.wVerbaDescDSR <= 0 || hd <= Currency(0) || card[size_t(rh)].wReferencia <= hd) return;
    Currency dias(Trunc(fCurrDiv(card[size_t(rh)].wReferencia, hd, Currency(0))));
    int rd = A.fPesquisaVerba(C.wVerbaDescDSR);
    if (rd < 0) {
        // Without a days item on the card, the hours item itself is relabelled: 16 hours at 8 a
        // day become 2 days under the other code.
        card[size_t(rh)].wVerba = C.wVerbaDescDSR;
        card[size_t(rh)].wReferencia = dias;
    } else {
        card[size_t(rd)].wReferencia += dias;
        card[size_t(rh)].wReferencia = Currency(0);
    }
}

// Walks the lost weekly rests in date order; for each, the absence hours up to it (hour items plus
// the scheduled hours of whole-day absences) accumulate, and prContinua sees the running total and
// answers whether the walk goes on.
template <class F>
void TCalculoPonto::PercorreDSRPerdidos(bool prSomente, F&& prContinua) {
    auto perdidos = A.fDomingosDescontados(prSomente, nullptr, nullptr, false);
    Currency acumulado;
    int anterior = -1;
    for (int i = 0; i < perdidos->Count(); ++i) {
        int li = DataInt(DeChave((*perdidos)[i]));
        for (auto& d : A.wListaDatas) {
            int di = DataInt(d->wData);
            // Relies on wListaDatas being in ascending date order. Days up to the previous lost
            // rest are skipped because they are already in the running total.
            if (di > li) break;
            if (anterior >= 0 && di <= anterior) continue;
            acumulado += d->fRefVerba(C.wVerbaFalNJustHor);
            if (C.wVerbaFalNJustDia > 0 && d->fIndVerba(C.wVerbaFalNJustDia) >= 0) acumulado += HorasQuadro(d->wData);
        }
        anterior = li;
        if (!prContinua(acumulado)) break;
    }
}

void TCalculoPonto::pRecalculaDSRHoras(bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    int dados = 0;
    PercorreDSRPerdidos(seguinte ? true : prSomenteCalcula, [&](Currency acumulado) {
        // A lost weekly rest is given back when the absence hours leading to it are fully paid.
        // With running totals of 8, 20 and 30 and 20 hours paid, two are given back and the walk
        // stops at the second.
        if (acumulado <= wDesconto.wValorTotDesc && (!seguinte || acumulado != Currency(0))) ++dados;
        return wDesconto.wValorTotDesc > acumulado;
    });
    int rh = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
    if (rh < 0) return;
    if (!seguinte) {
        card[size_t(rh)].wReferencia -= Currency(dados);
    } else {
        // The reduction is limited to the weekly rest lost in the month itself, and both month
        // amounts are then kept equal.
        Currency atual = A.wDSRHorasMesAtual > Currency(0) ? A.wDSRHorasMesAtual : Currency(0);
        Currency r = Currency(dados) < atual ? Currency(dados) : atual;
        card[size_t(rh)].wReferencia -= r;
        A.wDSRHorasMesAtual -= r;
        A.wDSRDiasMesAtual = A.wDSRHorasMesAtual;
        A.pEliminaVerbaZerada();
    }
}

void TCalculoPonto::pRecalculaDSRDias() {
    auto& card = A.wCartaoPontoAgr;
    int contados = 0;
    PercorreDSRPerdidos(prSomenteCalcula, [&](Currency acumulado) {
        // Counts the rests that stay lost, so the walk must go to the end. The result replaces the
        // card item's value, whereas pRecalculaDSRHoras subtracts its count.
        if (acumulado >= wDesconto.wValorTotDesc) ++contados;
        return true;
    });
    int rh = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
    if (rh >= 0) {
        card[size_t(rh)].wReferencia = Currency(contados);
    } else if (contados > 0 && C.wVerbaDescDSRHs > 0) {
        TVerbaPonto v;
        v.wVerba = C.wVerbaDescDSRHs;
        v.wReferencia = Currency(contados);
        card.push_back(v);
    }
}

// Step 1 of both variants: the hour absence paid back by the overtime items in the order of
// fChavesHE. Overtime of rest days pays back nothing when the rules say so: in the own-week
// variant that is any rest-day item, in the following-week one the two plain ones.
void TCalculoPonto::pDescontaHorasAusentes(bool seguinte) {
    int nh = C.wVerbaFalNJustHor;
    wDesconto.wPosFalta = nh > 0 ? A.fPesquisaVerba(nh) : -1;
    if (wDesconto.wPosFalta < 0) return;
    for (const auto& chave : fChavesHE(seguinte)) {
        if (wDesconto.wPosFalta < 0) break;
        int codigo = CodigoDaChave(chave);
        if (C.wNaoDescFalHEDesc) {
            std::string s = std::to_string(codigo);
            bool descanso = seguinte ? (codigo == C.wVerbaHeDom || codigo == C.wVerbaHeDomNot)
                                     : (C.wListaHEDom.IndexOf(s) >= 0 || C.wListaHEDomNot.IndexOf(s) >= 0);
            if (descanso) continue;
        }
        pDescontaHoras(codigo, seguinte);
        // pDescontaHoras may have removed items, including the absence itself once paid in full;
        // the loop then ends.
        wDesconto.wPosFalta = A.fPesquisaVerba(nh);
    }
    A.pEliminaVerbaZerada();
    // Must wait for the end of the loop, because it compares against the complete wValorTotDesc.
    if (wDesconto.wAnalisaDSRHoras) pRecalculaDSRHoras(seguinte);
}

// Step 2 of both variants: the day absences, turned into hours, paid back by overtime.
void TCalculoPonto::pDescontaDiasAusentes(bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    int nh = C.wVerbaFalNJustHor, nd = C.wVerbaFalNJustDia;
    // 2.1 The hour absence joins the day absence.
    Currency h0;
    int ph = nh > 0 ? A.fPesquisaVerba(nh) : -1;
    if (ph >= 0 && nh != nd) {
        // The amount moves to h0 and the item is removed, so that the hours code is not on the
        // card twice once the day item takes it over below.
        h0 = card[size_t(ph)].wReferencia;
        card[size_t(ph)].wReferencia = Currency(0);
        A.pEliminaVerbaZerada();
    }
    wDesconto.wPosFalta = A.fPesquisaVerba(nd);
    if (wDesconto.wPosFalta < 0) return;
    // 2.2 The day absence in hours, under the hour absence's code.
    {
        TVerbaPonto& it = card[size_t(wDesconto.wPosFalta)];
        Currency dias = it.wReferencia;
        it.wVerba = nh;
        // With equal schedules, 2 days of 8 hours plus 3 loose hours give 19; otherwise the hours
        // already summed in wRefHoras are used.
        it.wReferencia = (!seguinte && it.wTdMesmoQuadro) ? it.wRefHorasPadrao * dias + h0 : it.wRefHoras + h0;
    }
    // 2.3
    for (int i = 0; i < wListaHE.Count(); ++i) {
        int v = std::atoi(wListaHE[i].c_str());
        if (!seguinte && v == C.wVerbaAdicNotHE) continue;
        if (C.wNaoDescFalHEDesc && (v == C.wVerbaHeDom || v == C.wVerbaHeDomNot)) continue;
        pDescontaDias(v, seguinte);
    }
    // 2.4 Back to days, when every absent day had the same hours.
    int pos = wDesconto.wPosFalta;
    if (card[size_t(pos)].wTdMesmoQuadro) {
        Currency h = card[size_t(pos)].wReferencia;
        Currency padrao = card[size_t(pos)].wRefHorasPadrao;
        if (padrao > Currency(0) && h >= padrao) {
            // If 14 hours remain at 8 a day, cq is 1.75: one day goes back under the day code and
            // the other 0.75 becomes 6 hours under the hours code.
            Currency cq = fCurrDiv(h, padrao, Currency(0));
            Currency inteiros(Trunc(cq));
            card[size_t(pos)].wVerba = nd;
            card[size_t(pos)].wReferencia = inteiros;
            if (!seguinte && C.wVerbaDescDSR > 0) {
                int rd = A.fPesquisaVerba(C.wVerbaDescDSR);
                // No more weekly rests can stay lost than there are whole days of absence left.
                if (rd >= 0 && card[size_t(rd)].wReferencia > inteiros) card[size_t(rd)].wReferencia = inteiros;
            }
            Currency fr = Frac(cq);
            if (fr > Currency(0)) {
                Currency horas = padrao * fr;
                int hi = nh > 0 ? A.fPesquisaVerba(nh) : -1;
                if (hi < 0) {
                    TVerbaPonto v;
                    v.wVerba = nh;
                    v.wReferencia = horas;
                    // This may reallocate the card, which is why items are reached by index here
                    // and not through references kept from before.
                    card.push_back(v);
                } else {
                    card[size_t(hi)].wReferencia = horas;
                }
                if (!seguinte) {
                    int dsrHs = C.wVerbaDescDSRHs;
                    if (ContaHoras(dsrHs, "")) {
                        int rh = A.fPesquisaVerba(dsrHs);
                        if (rh < 0) {
                            TVerbaPonto v;
                            v.wVerba = dsrHs;
                            v.wReferencia = horas;
                            card.push_back(v);
                        } else {
                            card[size_t(rh)].wReferencia += horas;
                        }
                        A.pEliminaVerbaZerada();
                        pTransfereDiasInteiros();
                    } else if (ContaDias(dsrHs, "")) {
                        wDesconto.wAnalisaDSRDias = true;
                    }
                }
            }
        } else if (!seguinte && h > Currency(0) && h < padrao) {
            // Less than one day is left, so the absence stays in hours and the weekly-rest days
            // item cannot stand as it is: it is emptied, turned into the same number of hours, or
            // flagged for recounting, depending on how wVerbaDescDSRHs is measured.
            int rd = C.wVerbaDescDSR > 0 ? A.fPesquisaVerba(C.wVerbaDescDSR) : -1;
            if (rd >= 0) {
                int dsrHs = C.wVerbaDescDSRHs;
                if (dsrHs == 0) {
                    card[size_t(rd)].wVerba = 0;
                    card[size_t(rd)].wReferencia = Currency(0);
                } else if (ContaHoras(dsrHs, "")) {
                    int rh = A.fPesquisaVerba(dsrHs);
                    if (rh < 0) {
                        card[size_t(rd)].wVerba = dsrHs;
                        card[size_t(rd)].wReferencia = h;
                    } else {
                        card[size_t(rh)].wReferencia += h;
                        card[size_t(rd)].wReferencia = Currency(0);
                    }
                    pTransfereDiasInteiros();
                } else if (ContaDias(dsrHs, "")) {
                    wDesconto.wAnalisaDSRDias = true;
                }
            }
        }
    }
    A.pEliminaVerbaZerada();
    if (wDesconto.wAnalisaDSRDias) pRecalculaDSRDias();
}

void TCalculoPonto::pDescontaFaltaHE() {
    auto& card = A.wCartaoPontoAgr;
    // wDesconto is shared by all the steps, so the total and flags must be cleared before each
    // closing.
    wDesconto.wValorTotDesc = Currency(0);
    wDesconto.wAnalisaDSRHoras = wDesconto.wAnalisaDSRDias = false;
    int nh = C.wVerbaFalNJustHor, nd = C.wVerbaFalNJustDia;
    pDescontaHorasAusentes(false);
    bool algumHE = false;
    for (int i = 0; i < wListaHE.Count(); ++i)
        if (A.fPesquisaVerba(std::atoi(wListaHE[i].c_str())) >= 0) algumHE = true;
    // The hours step may have used up all the overtime; the day absences are converted only if
    // some is still on the card.
    if (algumHE) {
        wDesconto.wPosFalta = nd > 0 ? A.fPesquisaVerba(nd) : -1;
        if (wDesconto.wPosFalta >= 0 && !C.wNaoDescFalDiasHE) pDescontaDiasAusentes(false);
    }
    // With no unjustified absence left on the card, there is no reason to discount weekly rest, so
    // both of its items are erased.
    if ((nh <= 0 || A.fPesquisaVerba(nh) < 0) && (nd <= 0 || A.fPesquisaVerba(nd) < 0)) {
        for (int v : {C.wVerbaDescDSR, C.wVerbaDescDSRHs}) {
            if (v <= 0) continue;
            for (size_t i = 0; i < card.size();)
                if (card[i].wVerba == v)
                    card.erase(card.begin() + long(i));
                else
                    ++i;
        }
    }
    A.AjustaFaltas(A.wEmpresa, A.wFuncionario, wDesconto.wValorTotDesc);
}

void TCalculoPonto::pDescontaFaltaHEDSRSemSeguinte() {
    wDesconto.wValorTotDesc = Currency(0);
    wDesconto.wAnalisaDSRHoras = wDesconto.wAnalisaDSRDias = false;
    int nd = C.wVerbaFalNJustDia;
    pDescontaHorasAusentes(true);
    // Unlike pDescontaFaltaHE, this tests only the list of overtime codes, not what is left on the
    // card, and it does not erase the weekly-rest items at the end.
    if (wListaHE.Count() > 0) {
        wDesconto.wPosFalta = nd > 0 ? A.fPesquisaVerba(nd) : -1;
        if (wDesconto.wPosFalta >= 0 && !C.wNaoDescFalDiasHE) pDescontaDiasAusentes(true);
    }
    A.AjustaFaltas(A.wEmpresa, A.wFuncionario, wDesconto.wValorTotDesc);
}

}  // namespace ondrel
