// Night minutes and overtime: the night window, the night test of a minute with its extension
// past the night end, the night premium and the conversion of night hours; the classification
// of the day's overtime minutes in blocks and bands, the tolerances, the lunch break rules, the
// pay items by band and the monthly bands.
#include "time/uApuracaoPonto_Interno.h"

#include <algorithm>

namespace ondrel {

using uTypesPonto::TTipoFalta;

// ====================================================================== night minutes
bool TApuracaoPonto::fTemHorarioNoturnoQuadro() {
    if (fHorarioFlexivel(0)) return true;
    int ini = Min(wConfigPonto->wHoraNotIni), fim = Min(wConfigPonto->wHoraNotFim);
    if (ini < 0 || fim < 0) return false;
    int seg = Segunda(DataInt(wDataFinal));
    int quadro = BuscaEscala(wDataFinal)->Quadro;
    // Only one week is scanned, from the day Segunda gives for the period's last date. All seven
    // days use the schedule number in force on that last date.
    for (int x = seg; x < seg + 7; ++x) {
        TDadosQuadroDiaPonto* q = fQuadroHorario(quadro, TDateTime(double(x)));
        for (const auto& p : q->Periodos) {
            // A start counts from the minute after it and an end counts as it stands, because
            // minutes are numbered by their end. With a 22:00 to 05:00 window, a period starting
            // at 05:00 is tested as 05:01 and one ending at 22:00 falls before 22:01, so neither
            // makes the schedule a night one.
            int i = Min(p.Inicio), t = Min(p.Termino);
            if ((i >= 0 && Entre(IncMin(i, 1), IncMin(ini, 1), fim)) || (t >= 0 && Entre(t, IncMin(ini, 1), fim)))
                return true;
        }
    }
    return false;
}

// Turns clock hours into paid night hours: 7.00 hours become 7.9996. The hours come back unchanged
// when wCalcHENot is off or the employee record has ConverteHoraNoturna set.
Currency TApuracaoPonto::fConvNorNot(Currency prHoras) {
    // The employee record is read for the month in wFunRef, or in wAAAAMM when that is empty.
    // GetVerbaHE sets wFunRef to the month of the day it prices before it calls this.
    if (wConfigPonto->wCalcHENot && !GetDadosFunCache(wFunRef.empty() ? wAAAAMM : wFunRef)->ConverteHoraNoturna)
        return prHoras * Currency::FromRaw(11428);  // 1.1428, as the rules write it (not 60 / 52.5)
    return prHoras;
}

// Text form of the night test: it turns the times into minutes and hands over to
// fVerificaNoturnoMin, which holds the rules.
bool TApuracaoPonto::fVerificaNoturno(int prFuncionario, const std::string& prHora, TDateTime prData,
                                      const std::vector<std::string>& prDia, bool prTemHoraFimNot,
                                      bool prTemHorarioNoturnoQuadro, bool prDiaTrabalhado,
                                      bool prNaoEstaVerificandoHE) {
    std::vector<int> dia;
    dia.reserve(prDia.size());
    for (const auto& s : prDia) dia.push_back(Min(s));
    // The memo recognises a list by its address, and this local list may land where an earlier one
    // was. Both caches are dropped so that nothing worked out from another list answers for this
    // one. The block cache is keyed by date alone, so wDiaCache has to be zeroed as well.
    FCruzaMemo.ptr = nullptr;
    wDiaCache = 0;
    bool r = fVerificaNoturnoMin(Min(prHora), prData, dia, prTemHoraFimNot, prTemHorarioNoturnoQuadro, prDiaTrabalhado,
                                 prNaoEstaVerificandoHE);
    FCruzaMemo.ptr = nullptr;  // the list dies here
    return r;
}

// Tells whether one minute is night. The window's end f starts at the configured night end and may
// move later when work ran on past it; exclusions can refuse the minute first, and a last test
// covers schedules that end by the night end. The minutes in prDia must be in the order worked,
// since the first, the last and the gaps between neighbours all carry meaning.
bool TApuracaoPonto::fVerificaNoturnoMin(int prHora, TDateTime prData, const std::vector<int>& prDia,
                                         bool prTemHoraFimNot, bool prTemHorarioNoturnoQuadro, bool prDiaTrabalhado,
                                         bool prNaoEstaVerificandoHE) {
    TConfigPontoQEV& c = *wConfigPonto;
    TDadosQuadroDiaPonto* q = fQuadroHorario(0, prData);
    // The window and the schedule's limits in minutes, read once per schedule.
    if (FNoturnoQuadro.q != q || FNoturnoQuadro.iniTxt != c.wHoraNotIni || FNoturnoQuadro.fimTxt != c.wHoraNotFim ||
        FNoturnoQuadro.periodos != q->Periodos.Count()) {
        const TPeriodoPonto& antes = q->Periodos.AntesMaiorFolga();
        const TPeriodoPonto& apos = q->Periodos.AposMaiorFolga();
        FNoturnoQuadro = {q, q->Periodos.Count(), c.wHoraNotIni, c.wHoraNotFim, Min(c.wHoraNotIni), Min(c.wHoraNotFim),
                          Min(antes.Inicio), Min(antes.Termino), Min(apos.Inicio), Min(apos.Termino),
                          q->Periodos.Count() > 0 ? Min(q->Periodos[0].Inicio) : -1};
    }
    const auto& nq = FNoturnoQuadro;
    int ini = nq.ini, fimNot = nq.fim;
    // A blank or unreadable window limit gives a negative number, and then no minute is night.
    if (ini < 0 || fimNot < 0) return false;
    int f = fimNot;
    int primeiroQuadro = nq.primeiroQuadro;
    int aposTermino = nq.aposTermino;
    int primeiro = prDia.empty() ? -1 : prDia.front();
    int ultimo = prDia.empty() ? -1 : prDia.back();
    int l = ultimo;
    // A list that ends on the schedule's first start is treated as ending at the night end. While
    // f is still the night end, l > f is then false and the last test below cannot extend the
    // night.
    if (l >= 0 && l == primeiroQuadro) l = fimNot;

    // This path is for schedules that end after the night end, or have no end time. With a night
    // end of 05:00 (300), an end at 18:00 (1080) enters it and an end at 04:00 (240) does not.
    bool tomaQuadro = prTemHoraFimNot && !prDia.empty() && (aposTermino < 0 || aposTermino > f);
    bool considera = true;
    if (tomaQuadro) {
        bool exclui = false;
        // On a fixed schedule, when the caller is not checking overtime, a list whose last minute
        // sits exactly on either limit of the window is refused whole.
        if (!q->IsHorarioFlex && prNaoEstaVerificandoHE && (ultimo == ini || ultimo == f)) exclui = true;
        if (primeiro == ini && prHora > ini) exclui = true;
        if (primeiro == f && prHora < f) exclui = true;
        // On a worked day, a minute inside the window is also refused when the schedule has a
        // period starting one minute before the window or ending exactly at its end. For a window
        // from 22:00 to 05:00 those limits are 21:59 and 05:00.
        int antesIni = IncMin(ini, -1);
        bool tocaJanela = nq.antesInicio == antesIni || nq.aposInicio == antesIni || nq.antesTermino == f ||
                          nq.aposTermino == f;
        bool exclui4 = prDiaTrabalhado && Entre(prHora, ini, f) && tocaJanela;
        considera = !(exclui || exclui4);
        // Given a worked day, this is the same as considera being true: the two tests in brackets
        // are exclui4 turned round. A refused minute therefore skips the costly block search.
        if (prDiaTrabalhado && !exclui && (!Entre(prHora, ini, f) || !tocaJanela)) {
            // Did the work cross midnight and go on past the night end?
            if (!(FCruzaMemo.ptr == &prDia && FCruzaMemo.n == prDia.size() && FCruzaMemo.primeiro == primeiro &&
                  FCruzaMemo.dia == DataInt(prData))) {
                bool cruza = false;
                // Because the list is in working order, a value below the first one can only come
                // after midnight. With a first minute of 22:00 (1320) and a night end of 300, the
                // minute 05:30 (330) is below 1320 and above 300, so the work crossed.
                for (int m : prDia)
                    if (m < primeiro && m > fimNot) {
                        cruza = true;
                        break;
                    }
                // Callers ask minute by minute with the same list, so the scan's answer is kept
                // under the list's address, size, first minute and date.
                FCruzaMemo = {&prDia, prDia.size(), primeiro, DataInt(prData), cruza};
            }
            if (FCruzaMemo.cruza) {
                if (wDiaCache != DataInt(prData)) {
                    // The day's worked blocks, once per date: boundaries start, end, start, end ...
                    wDiaCache = DataInt(prData);
                    wDiaCacheSL.clear();
                    wIniHENotCache = wFimHENotCache = -1;
                    // Runs parallel to wDiaCacheSL and says which boundaries are starts. Each push
                    // to one needs a push to the other, as the loop below reads both by the same
                    // index.
                    std::vector<char> ehInicio;
                    size_t n = prDia.size();
                    // When the last minute runs on into the first, the list closes into a ring and
                    // its first minute is not the start of a block, so no start is recorded for
                    // it.
                    bool circulo = Segue(prDia.back(), prDia.front());
                    if (!circulo) {
                        wDiaCacheSL.push_back(prDia.front());
                        ehInicio.push_back(1);
                    }
                    for (size_t i = 1; i < n; ++i)
                        if (!Segue(prDia[i - 1], prDia[i])) {
                            wDiaCacheSL.push_back(prDia[i - 1]);
                            ehInicio.push_back(0);
                            wDiaCacheSL.push_back(prDia[i]);
                            ehInicio.push_back(1);
                        }
                    wDiaCacheSL.push_back(prDia.back());
                    ehInicio.push_back(0);
                    // A block that begins right after a scheduled period ends is joined to that
                    // period by moving its start back. With a period from 22:00 to 05:00, overtime
                    // starting at 05:01 becomes a block starting at 22:00, which can then contain
                    // the night end.
                    for (size_t i = 0; i < wDiaCacheSL.size(); ++i) {
                        if (!ehInicio[i]) continue;
                        for (const auto& p : q->Periodos) {
                            int t = Min(p.Termino);
                            if (t >= 0 && wDiaCacheSL[i] == IncMin(t, 1)) {
                                wDiaCacheSL[i] = Min(p.Inicio);
                                break;
                            }
                        }
                    }
                    if (!q->IsHorarioFlex && !wDiaCacheSL.empty()) {
                        size_t k = wDiaCacheSL.size();
                        // Looks for the first pair of neighbouring boundaries that encloses the
                        // night end; the modulo pairs the last boundary with the first. A block
                        // from 22:00 to 06:30 encloses 05:00, so 06:30 becomes the candidate end
                        // of the night.
                        for (size_t i = 0; i < k; ++i) {
                            int a = wDiaCacheSL[i], b = wDiaCacheSL[(i + 1) % k];
                            if (Entre(fimNot, a, b)) {
                                wIniHENotCache = a;
                                wFimHENotCache = b;
                                break;
                            }
                        }
                        if (wIniHENotCache >= 0) {
                            int t1 = nq.antesTermino, t2 = nq.aposTermino;
                            // The later end holds only if the block goes at least one minute past
                            // a scheduled end. Otherwise the night falls back to its configured
                            // end. In the example above, a schedule ending at 05:00 gives 05:01,
                            // which lies in the block, and 06:30 stays.
                            bool dentro = (t1 >= 0 && Entre(IncMin(t1, 1), wIniHENotCache, wFimHENotCache)) ||
                                          (t2 >= 0 && Entre(IncMin(t2, 1), wIniHENotCache, wFimHENotCache));
                            if (!dentro) wFimHENotCache = fimNot;
                        }
                    }
                }
                if (wIniHENotCache >= 0 && wFimHENotCache >= 0 && !c.wPagaHEFeriadoProp &&
                    Entre(prHora, IncMin(ini, 1), wFimHENotCache))
                    f = wFimHENotCache;
            }
        }
    }
    // The minute numbered ini closes the time before the night, so the window opens one minute
    // later: from 22:00 to 05:00 the night minutes are 22:01 to 05:00, 420 in all.
    bool r = considera && Entre(prHora, IncMin(ini, 1), f);
    // Carries the night on to the last worked minute when the schedule ends no later than the
    // night end. With night and schedule both ending at 05:00 and work until 06:30, the minutes
    // 05:01 to 06:30 count too, 90 more. With wPagaHEFeriadoProp set this needs a scale of type
    // espNormal.
    if (!r && prDiaTrabalhado && l > f && prTemHoraFimNot && aposTermino <= f &&
        (primeiro <= f || aposTermino == f) && prTemHorarioNoturnoQuadro &&
        (!c.wPagaHEFeriadoProp || BuscaEscala(prData)->TipoEscala == espNormal))
        r = Entre(prHora, IncMin(f, 1), l);
    return r;
}

// Step 11: night premium of the worked scheduled minutes left (days without the comparison).
void TCalculoPonto::pAdicionalNoturnoRestante() {
    if (!(C.wVerbaAdicNot > 0 && FTipo != NaoTrabalha) || FNotIni < 0 || FNotFim < 0 || wHoraPonto.empty()) return;
    int primeiro = wHoraPonto.front();
    size_t ultimo = wHoraPonto.size() - 1;
    for (size_t i = 0; i < wHoraPonto.size(); ++i) {
        int w = wHoraPonto[i];
        // FNoQuadro is indexed by the minute of the day, so only minutes that belong to the
        // schedule go on from here.
        if (!(Entre(w, FNotIni, FNotFim) && FNoQuadro[size_t(w)])) continue;
        wEhFeriado = fCalculaEhFeriado(w);
        // Keeps a minute from being counted twice: once Noturno accepts it, the fallback test
        // below is closed to it, even if a holiday kept it out of the premium.
        bool segundo = true;
        if ((primeiro != 1 || FFlex) && w >= primeiro) {
            if (Noturno(w, FHoraPontoDia, true)) {
                segundo = false;
                if (!wEhFeriado) ++wMinAdicNot;
            }
        }
        // Fallback for minutes not accepted above: midnight when it closes the list, and minutes
        // after midnight when the day is a holiday and the next one is not.
        if (segundo && !wEhFeriado &&
            ((w == 0 && i == ultimo) || (wTemFeriadoDia && !wTemFeriadoDiaSeguinte && DepoisMeiaNoite(w))))
            ++wMinAdicNot;
    }
}

// ====================================================================== overtime pay items and the lunch break
TVerbaHE TApuracaoPonto::GetVerbaHE(int prFuncionario, bool prHENoturna, int prMinutos, TDataPonto* prDataPonto,
                                    int prMinutosSoma, bool prHEDiaSeguinte, int prMinsHE, int prMinsHENot,
                                    int prMinsHeDom, int prMinsHeDomNot) {
    TVerbaHE r;
    TConfigPontoQEV& c = *wConfigPonto;
    TDateTime d = prDataPonto->wData;
    // Must come before any call to anexa, because fConvNorNot reads the employee's night
    // conversion setting for this month.
    wFunRef = AnoMes(d);
    int semana = Semana0(d);
    auto anexa = [&](int item, int minutos) {
        if (item <= 0) return;
        Currency h = Horas(minutos);
        if (prHENoturna) h = fConvNorNot(h);
        r.push_back({item, h});
    };
    bool descanso = TemDescansoSemanal(d) || TemFeriadoFun(d) || TemFolga(d) ||
                    (prDataPonto->wTipoSitFer == NaoTrabalha && BuscaEscala(d)->TipoEscala == espRevezamento);
    auto PegaVerba = [&](const TConfigDetPonto* det) {
        int v;
        if (descanso) {
            v = det->wVerbaDescanso;
        } else {
            switch (semana) {
                case 0: v = det->wVerbaDom; break;
                case 1: v = det->wVerbaSeg; break;
                case 2: v = det->wVerbaTer; break;
                case 3: v = det->wVerbaQua; break;
                case 4: v = det->wVerbaQui; break;
                case 5: v = det->wVerbaSex; break;
                default: v = det->wVerbaSab; break;
            }
        }
        // A zero item for the weekday or rest day means the band has none of its own, and its
        // single item is used.
        return v == 0 ? det->wVerbaUnica : v;
    };
    if (c.ConfigDetCount() > 0) {
        std::vector<const TConfigDetPonto*> cands;
        for (int i = 0; i < c.ConfigDetCount(); ++i) {
            const TConfigDetPonto* det = c.GetConfigDet(i);
            if (det->wTipoTotal == tdpDiario && (det->wTipoHE == hepNoturna) == prHENoturna) cands.push_back(det);
        }
        // prMinutosSoma is overtime that already fills the bands from below; these minutes are
        // stacked on top of it. With no earlier overtime, 150 minutes and one threshold at 02:00,
        // the first pass gives 150 - 120 = 30 to that band. The second pass finds 120 not above
        // 120 and gives them to base, the item without a threshold. If 180 had gone before, all
        // the minutes would go to the band.
        int resto = prMinutos, atual = prMinutos, base = 0;
        while (resto > 0) {
            std::vector<std::pair<std::string, const TConfigDetPonto*>> limites;
            for (const auto* cand : cands) {
                if (!Trim(cand->wHorasApos).empty())
                    limites.push_back({Trim(cand->wHorasApos), cand});
                else
                    base = PegaVerba(cand);
            }
            // With no thresholds there is nothing to split: the first candidate with an item takes
            // all the minutes.
            if (limites.empty()) {
                for (const auto* cand : cands) {
                    int v = PegaVerba(cand);
                    if (v > 0) {
                        anexa(v, atual);
                        break;
                    }
                }
                break;
            }
            // Thresholds are compared as text, which follows the order of time as long as the
            // hours have the same number of digits.
            std::stable_sort(limites.begin(), limites.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (int k = int(limites.size()) - 1; k >= 0; --k) {
                int t = TTime_QEV::MinutesOf(limites[size_t(k)].first);
                int parte, item;
                if (atual + prMinutosSoma > t) {
                    parte = t < prMinutosSoma ? atual : atual + prMinutosSoma - t;
                    item = PegaVerba(limites[size_t(k)].second);
                } else if (k == 0) {
                    parte = atual;
                    item = base;
                } else {
                    // The total does not reach this threshold, so the band gets nothing and the
                    // minutes pass to the next lower one. This can leave an entry of zero hours in
                    // the result, which pLancaHE skips.
                    parte = 0;
                    item = PegaVerba(limites[size_t(k)].second);
                }
                if (item > 0) anexa(item, parte);
                resto -= parte;
                atual -= parte;
            }
        }
    }
    // The plain items serve only when no daily band produced an entry. With wPagaHEFeriadoProp the
    // first positive counter picks the item; otherwise the calendar picks it.
    if (r.empty()) {
        int item;
        if (c.wPagaHEFeriadoProp) {
            item = prMinsHE > 0      ? c.wVerbaHe
                   : prMinsHENot > 0 ? c.wVerbaHeNot
                   : prMinsHeDom > 0 ? c.wVerbaHeDom
                                     : c.wVerbaHeDomNot;
        } else {
            int itemDia = prHENoturna ? c.wVerbaHeNot : c.wVerbaHe;
            int itemDesc = prHENoturna ? c.wVerbaHeDomNot : c.wVerbaHeDom;
            // For minutes of the next day, a holiday today does not by itself give the rest item:
            // tomorrow's holiday does, or TemFeriadoEmpCC being true for today. A weekly rest day
            // gives it in either case.
            if (!TemDescansoSemanal(d) && (!TemFeriadoFun(d) || prHEDiaSeguinte)) {
                if (prHEDiaSeguinte && TemFeriadoFun(TDateTime(d.Val + 1)))
                    item = itemDesc;
                else if (!(prHEDiaSeguinte && TemFeriadoEmpCC(d)))
                    item = itemDia;
                else
                    item = itemDesc;
            } else {
                item = itemDesc;
            }
        }
        anexa(item, prMinutos);
    }
    return r;
}

bool TApuracaoPonto::fHorarioAlmocoMin(TDateTime prData, int prHora) {
    const TListaPeriodoPonto& p = fQuadroHorario(0, prData)->Periodos;
    return p.Count() >= 2 && Entre(prHora, Min(p.AntesMaiorFolga().Termino), Min(p.AposMaiorFolga().Inicio));
}

bool TApuracaoPonto::fHorarioAlmoco(TDateTime prData, const std::string& prHora) {
    return fHorarioAlmocoMin(prData, Min(prHora));
}

int TApuracaoPonto::fMinutosAlmoco(TDateTime prData) {
    const TListaPeriodoPonto& p = fQuadroHorario(0, prData)->Periodos;
    // Without two periods there is no break, and the zero returned keeps pContaHEAlmocoArt71 from
    // adding anything.
    if (p.Count() <= 1) return 0;
    return TTime_QEV::MinutesBetween(p.AntesMaiorFolga().Termino, p.AposMaiorFolga().Inicio, true);
}

// ====================================================================== overtime of a day
bool TCalculoPonto::fConsiderar(int hm) {
    if (FTipo == Situacao) return false;
    const auto& h = wDataPonto->wHorarios;
    // Punches without a time are left out, so each one is paired with the next that has a time.
    // The first pair that encloses the minute decides.
    std::vector<size_t> com;
    for (size_t i = 0; i < h.size(); ++i)
        if (TemHora(h[i])) com.push_back(i);
    for (size_t k = 0; k + 1 < com.size(); ++k) {
        const THorarioPonto& a = h[com[k]];
        const THorarioPonto& b = h[com[k + 1]];
        int ta = Min(a.wHora), tb = Min(b.wHora);
        if (!Entre(hm, ta, tb)) continue;
        // A NaoDescontaHE punch takes from overtime the minutes between it and the time fHoraReal
        // finds for it. If none is found, the whole stretch between the pair is refused. The test
        // on b does the same from the other end.
        if (a.wTipoFalta == NaoDescontaHE) {
            const THorarioPonto* q = fHoraReal(int(com[k]));
            if (!q || Entre(hm, ta, Min(q->wHora))) return false;
        }
        if (b.wTipoFalta == NaoDescontaHE) {
            const THorarioPonto* q = fHoraReal(int(com[k + 1]));
            if (!q || Entre(hm, Min(q->wHora), tb)) return false;
        }
        break;
    }
    return true;
}

// Puts one overtime minute into a band of the open block, by night or day and by rest or working
// day, and advances the tolerance counters. A minute that returns early adds to neither counter.
void TCalculoPonto::pTipoHe(bool prEhProximoDia, size_t pos, bool temNaoDescontaHE) {
    int hm = wHoraPonto[pos];
    if (temNaoDescontaHE && !fConsiderar(hm)) return;
    if (C.wAlmocoArt71 && A.fHorarioAlmocoMin(FData, hm)) ++wBloco.wMinHeAlmoco;
    bool n = Noturno(hm, wHoraPonto, false);
    if (!C.wPagaHEFeriadoProp) {
        bool r = FTipo == Feriado || FDescansoSemanal;
        wBloco.Banda(n, r);
    } else {
        bool p = prEhProximoDia;
        bool r;
        if (!p && (FTipo == Feriado || (FTipo == NaoTrabalha && wTemFeriadoDia) || FDescansoSemanal))
            r = true;
        else
            r = wTemFeriadoDiaSeguinte && p && hm > 0;
        // Past midnight only the window's end matters, and this replaces the answer Noturno gave.
        if (p) n = FNotFim >= 0 && hm <= FNotFim;
        int horaIni = FHoraIniPonto;
        // The holiday ends at midnight, so next-day minutes lose the rest band.
        if (wTemFeriadoDia && !wTemFeriadoDiaSeguinte) {
            if (p) r = false;
            if (hm < horaIni && hm != 0 && FHoraFim >= 0 && hm <= FHoraFim) return;  // dropped
        }
        if (wTemFeriadoDiaSeguinte && hm < horaIni && hm > FHoraFim) r = true;
        // Before a holiday, midnight goes into no band unless the block already has night minutes
        // on a day that is not a holiday. It still counts towards the tolerance below.
        if (!wTemFeriadoDiaSeguinte || hm != 0)
            wBloco.Banda(n, r);
        else if (!wTemFeriadoDia && wBloco.wMinHeNot > 0)
            ++wBloco.wMinHeNot;
    }
    ++wBloco.wContaTol;
    ++wContaTolX;
}

// Each band is rounded block by block before it is added, so the result can differ from rounding
// the day's total once.
void TCalculoPonto::pSomaMinutosHE(TDadosHEPonto& d) {
    d.MinsHE += fArredondaMin(wBloco.wMinHe);
    d.MinsHENot += fArredondaMin(wBloco.wMinHeNot);
    d.MinsHEDom += fArredondaMin(wBloco.wMinHeDom);
    d.MinsHEDomNot += fArredondaMin(wBloco.wMinHeDomNot);
    d.MinsAlmoco += fArredondaMin(wBloco.wMinHeAlmoco);
}

// Decides whether a closed block counts. Under wTolArtigo58 a block of up to 5 minutes is dropped,
// but its minutes still go into the day's second tally. Blocks of 4, 4 and 4 are dropped at totals
// of 4 and 8; at 12, above 10, the whole tally replaces the result and brings the first two back.
// Otherwise a block equal to wMinTolHe or shorter is dropped whole.
void TCalculoPonto::pContabilizaHE(bool prFlexivel) {
    int b = wBloco.wContaTol;
    if (C.wTolArtigo58 && !prFlexivel) {
        wContaTolArt58 += b;
        pSomaMinutosHE(wDadosHEArt58);
        if (wContaTolArt58 > 10) {
            wDadosHE = wDadosHEArt58;
            return;
        }
        if (b <= 5) return;
    } else if (b <= C.wMinTolHe) {
        return;
    }
    pSomaMinutosHE(wDadosHE);
}

// Walks the overtime minutes in working order, joins consecutive ones into blocks, classifies them
// through pTipoHe and closes each block through pContabilizaHE. The result is left in wDadosHE.
void TCalculoPonto::pCalculaHorasExtras() {
    wDadosHE.Clear();
    wHeInicio = -1;
    TDadosQuadroDiaPonto* q = A.fQuadroHorario(0, FData);
    bool flexivel = q->IsHorarioFlex;
    if (flexivel && !wHoraPonto.empty()) {
        // The flexible day becomes one period from its first overtime minute for its quota.
        // The cached schedule keeps the change, so the absences of the day see it too.
        q->Periodos.Clear();
        int inicio = wHoraPonto[0];
        q->Periodos.Add(Hora(inicio), Hora(IncMin(inicio, q->HorasFlex * 60 + q->MinutosFlex)));
        // The night test holds the limits of this same schedule object, and the period count may
        // not have changed, so its cache would not notice the edit without this.
        A.FNoturnoQuadro.q = nullptr;
    }
    size_t n = wHoraPonto.size();
    long p0 = -1;
    for (size_t i = 0; i < n; ++i)
        if (wHoraPonto[i] == 0) {
            p0 = long(i);
            break;
        }
    if (n > 0 && wHoraPonto[0] != 0)
        for (size_t i = 1; i < n; ++i)
            if (!Segue(wHoraPonto[i - 1], wHoraPonto[i])) {
                wHeInicio = wHoraPonto[i];
                break;
            }
    wContaTolArt58 = 0;
    wDadosHEArt58.Clear();
    wIniciaHENoturno = false;
    wBloco.Zera();
    wContaTolX = 0;
    // pTipoHe compares minutes with FHoraIniPonto, so it has to be set before the loop.
    if (FTipo != Situacao) {
        // wHoraIni becomes the day's first punch (its time, possibly blank).
        const auto& hs = wDataPonto->wHorarios;
        FHoraIniPonto = hs.empty() ? -1 : Min(hs[0].wHora);
        A.wHoraIni = Hora(FHoraIniPonto);
    }
    bool temNaoDescontaHE = false;
    for (const auto& h : wDataPonto->wHorarios)
        if (h.wTipoFalta == NaoDescontaHE) temNaoDescontaHE = true;
    if (FTipo == Situacao) n = 0;  // a day on leave has no overtime

    int nPeriodos = q->Periodos.Count();
    for (size_t i = 0; i < n; ++i) {
        int m = wHoraPonto[i];
        // The minute belongs to the next calendar day: its place in the day's punched
        // minutes lies past the crossing of midnight.
        bool p = (A.wIProximoDia > 0 && FPosDia[size_t(m)] > A.wIProximoDia) ||
                 (p0 == 0 && wTemFeriadoDiaSeguinte) ||
                 (C.wPagaHEFeriadoProp && p0 > 0 && p0 < long(i));
        if (wHeInicio < 0) {
            wHeInicio = m;
            wIniciaHENoturno = Noturno(m, wHoraPonto, false);
        }
        bool ultimo = i + 1 == n;
        // A minute followed directly by the next is inside a block and is classified at once.
        // Everything below handles only a block's closing minute.
        if (!ultimo && Segue(m, wHoraPonto[i + 1])) {
            pTipoHe(p, i, temNaoDescontaHE);
            continue;
        }
        // With rounding configured the closing minute is always passed on. Without it, the
        // schedule's shape or the block's position must justify it.
        if (C.wMinArre > 0) {
            pTipoHe(p, i, temNaoDescontaHE);
        } else {
            bool qq;
            if (flexivel || FTipo == PerUnico)
                qq = nPeriodos == 1;
            else if (!FDiaTrabalhado && nPeriodos == 1)
                qq = true;
            else if (nPeriodos > 0)
                qq = nPeriodos == 2;
            else if (!wDataPonto->wHorarios.empty())
                qq = wDataPonto->fTotalBatidas() % 2 == 0;
            else
                qq = false;
            bool classifica = qq;
            if (!classifica) {
                if ((wTemFeriadoDia && !wTemFeriadoDiaSeguinte) || wHoraPonto[0] == FNotIni || nPeriodos > 2)
                    classifica = true;
                // The closing minute also counts when the block touches a scheduled period.
                // Overtime from 17:01 to 18:00 after a period ending at 17:00 has antes equal to
                // 17:00, so minute 18:00 is included and the block holds 60.
                int antes = IncMin(wHeInicio, -1), depois = IncMin(m, 1);
                for (const auto& per : q->Periodos) {
                    int a = Min(per.Inicio), b = Min(per.Termino);
                    if (a == antes || b == antes || a == depois || b == depois) classifica = true;
                }
            }
            if (classifica) pTipoHe(p, i, temNaoDescontaHE);
        }
        // A gap within the lunch break does not close the block, so the minutes on both sides are
        // weighed against the tolerance together.
        if (!ultimo && C.wIgnoraAlmoco && A.fHorarioAlmocoMin(FData, m) &&
            A.fHorarioAlmocoMin(FData, wHoraPonto[i + 1]))
            continue;
        pContabilizaHE(flexivel);
        wBloco.Zera();
        wHeInicio = -1;
    }
    if (flexivel) pVerificaContabilizacaoHE();
    if (C.wAlmocoArt71) pContaHEAlmocoArt71();
}

// A flexible day's overtime below the tolerance is dropped.
void TCalculoPonto::pVerificaContabilizacaoHE() {
    // A total equal to the tolerance stays here, while pContabilizaHE drops a single block of that
    // length.
    if (wDadosHE.MinsHE + wDadosHE.MinsHENot + wDadosHE.MinsHEDom + wDadosHE.MinsHEDomNot < C.wMinTolHe)
        wDadosHE.Clear();
}

// A lunch break of an hour or more taken shorter than an hour: the missing rest is overtime.
void TCalculoPonto::pContaHEAlmocoArt71() {
    int l = A.fMinutosAlmoco(FData);
    // A 90 minute break with 20 minutes worked leaves 70 and adds nothing.
    if (l >= 60 && l - wDadosHE.MinsAlmoco < 60) wDadosHE.MinsHE += 60 - wDadosHE.MinsAlmoco;
}

void TCalculoPonto::pLancaHE(bool noturna, int minutos, int soma, bool diaSeguinte, int mHE, int mHENot, int mDom,
                             int mDomNot) {
    if (minutos <= 0) return;
    TVerbaHE r = A.GetVerbaHE(A.wFuncionario, noturna, minutos, wDataPonto, soma, diaSeguinte, mHE, mHENot, mDom,
                              mDomNot);
    for (const auto& p : r) {
        if (p.Verba <= 0 || p.Horas == Currency(0)) continue;
        wDataPonto->pSomaVerba(p.Verba, p.Horas);
        pAddListaHE(p.Verba);
        wTotHorasExtras += p.Horas;
        // The same night hours, already converted by GetVerbaHE, are also booked under the premium
        // item, but enter the overtime total only once.
        if (noturna && C.wVerbaAdicNotHE > 0) {
            wDataPonto->pSomaVerba(C.wVerbaAdicNotHE, p.Horas);
            pAddListaHE(C.wVerbaAdicNotHE);
        }
    }
}

// Moves the month's plain overtime of one type from its single item to the monthly bands. Without
// bands of that type the card stays as it is.
void TCalculoPonto::pChecaConfiguracaoHorasMes(TTipoHEPonto prTipo) {
    int simples = prTipo == hepNormal ? C.wVerbaHe : C.wVerbaHeNot;
    std::vector<TConfigDetPonto*> faixas;
    for (int i = 0; i < C.ConfigDetCount(); ++i) {
        TConfigDetPonto* d = C.GetConfigDet(i);
        if (d->wTipoTotal == tdpAgrupado && d->wTipoHE == prTipo) faixas.push_back(d);
    }
    if (faixas.empty()) return;
    auto& card = A.wCartaoPontoAgr;
    int64_t s = 0;
    // The index advances only when nothing was erased, since erasing brings the next entry into
    // the current place.
    for (size_t i = 0; i < card.size();) {
        if (card[i].wVerba == simples) {
            s += Round(card[i].wReferencia * Currency(60));
            card.erase(card.begin() + long(i));
        } else {
            ++i;
        }
    }
    std::stable_sort(faixas.begin(), faixas.end(),
                     [](const TConfigDetPonto* a, const TConfigDetPonto* b) { return a->wHorasApos < b->wHorasApos; });
    int64_t maximo = INT64_MAX;
    // Runs from the highest band down, each taking what lies above its threshold and below the
    // band before. With 1500 minutes and bands at 20:00 and 00:00, the upper one starts at 1199
    // and takes 301, and the lower one takes the other 1199.
    for (auto it = faixas.rbegin(); it != faixas.rend(); ++it) {
        int64_t m = TTime_QEV::MinutesOf((*it)->wHorasApos);
        if (m > 0) --m;
        int64_t parte = std::min(s, maximo) - m;
        if (s >= m && parte > 0 && (*it)->wVerbaUnica > 0) {
            int i = A.fPesquisaVerba((*it)->wVerbaUnica);
            if (i < 0) {
                TVerbaPonto v;
                v.wVerba = (*it)->wVerbaUnica;
                card.push_back(v);
                i = int(card.size()) - 1;
            }
            card[size_t(i)].wReferencia += Horas(parte);
        }
        // The ceiling drops even when the band had no item, so its minutes do not pass to the band
        // below.
        maximo = m;
    }
}

}  // namespace ondrel
