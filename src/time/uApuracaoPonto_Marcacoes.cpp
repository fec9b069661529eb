// Punches: the day's punches from the stored ones and the schedule, its pay-item card, the
// tolerances, and the minute lists the evaluation compares and the breaks it moves.
#include "time/uApuracaoPonto_Interno.h"

#include <cstdlib>

namespace ondrel {

using uTypesPonto::TTipoFalta;

namespace {

// Day/month/year text with zero padding, the form in which a day with incomplete punches is
// reported to pAddDiasErrados.
std::string DataBR(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return Zeros(dd, 2) + "/" + Zeros(m, 2) + "/" + Zeros(y, 4);
}

// Positions where each block of consecutive minutes of prLista starts.
std::vector<int> pSeparaHoras(const std::vector<int>& prLista) {
    std::vector<int> prRetorno;
    // For {480, 481, 482, 600, 601} the result is {0, 3}. Segue wraps at midnight, so 1439
    // followed by 0 stays in one block.
    for (size_t i = 0; i < prLista.size(); ++i)
        if (i == 0 || !Segue(prLista[i - 1], prLista[i])) prRetorno.push_back(int(i));
    return prRetorno;
}

}  // namespace

// ====================================================================== TDataPonto
TDataPonto::TDataPonto(TApuracaoPonto* prCalcPonto) : wCalcPonto(prCalcPonto) {}

// A blank time is dropped unless prHoraVazia is set, which is how pCriaFolga gets its empty
// entries through. A four-character time such as "8:00" becomes "08:00".
void TDataPonto::pCriaHora(const std::string& prHora, TTipoFalta prTipoFalta, bool prMarcado, int prOrigem,
                           const std::string& prHoraQuadro, bool prHoraVazia) {
    std::string h = Trim(prHora);
    if (h.empty() && !prHoraVazia) return;
    if (h.size() == 4) h = "0" + h;
    THorarioPonto p;
    p.wData = wData;
    p.wHora = h;
    p.wHoraQuadro = prHoraQuadro;
    p.wTipoFalta = prTipoFalta;
    p.Marcado = prMarcado;
    p.wOrigem = prOrigem;
    wHorarios.push_back(p);
}

// Takes the stored punches first and gives the blank or marked ones a scheduled time in
// wHoraQuadro. Only if that leaves wHorarios empty, or prNaoPuxaArq skips the stored ones, may the
// schedule itself stand in as punches.
void TDataPonto::pCarregaHorario(bool prNaoPuxaArq, bool prCalcSituacaoHoje, TDateTime prDataHoje) {
    pLimpaHorarios();
    TApuracaoPonto* e = wCalcPonto;
    TDadosQuadroDiaPonto* q = e->fQuadroHorario(0, wData);
    const TListaPeriodoPonto& per = q->Periodos;
    if (!prNaoPuxaArq) {
        bool hoje = prCalcSituacaoHoje && DataInt(wData) == DataInt(prDataHoje);
        std::vector<THorarioPonto> gravados = e->BuscaPontoGravado(wData, hoje, &per);
        if (hoje) wQtdBatHj = e->wQtdBatHj;
        // These are pointers into gravados, so that vector must not be resized while they are in
        // use.
        std::vector<const THorarioPonto*> batidas;
        for (const auto& g : gravados)
            if (TemHora(g)) batidas.push_back(&g);
        int nb = int(batidas.size());

        // Scheduled times that may stand for the missing punches.
        std::vector<std::string> coletados;
        // Without punches, all scheduled times are candidates. An odd number of punches, or a
        // complete set of two per period, collects none.
        if (nb == 0) {
            for (const auto& p : per) {
                coletados.push_back(p.Inicio);
                coletados.push_back(p.Termino);
            }
        } else if (per.Count() == 2 && nb == 2) {
            // Two punches on a two-period day cover one period, so the other one is collected.
            // With 08:00-12:00 and 13:00-17:00, a first punch at 13:00 is 780 > 720 and yields
            // 08:00 and 12:00; a first punch at 08:00 is 480 < 780 and yields 13:00 and 17:00.
            int primeira = Min(batidas[0]->wHora);
            if (primeira > Min(per.AntesMaiorFolga().Termino)) {
                coletados.push_back(per[0].Inicio);
                coletados.push_back(per[0].Termino);
            } else if (primeira < Min(per.AposMaiorFolga().Inicio)) {
                coletados.push_back(per[1].Inicio);
                coletados.push_back(per[1].Termino);
            }
        } else if (nb % 2 == 0 && nb != 2 * per.Count()) {
            // A scheduled time that falls inside a stored pair counts as covered; only those
            // outside all pairs are collected. The pairs go by position in gravados, blanks
            // included.
            for (const auto& p : per) {
                for (const std::string* t : {&p.Inicio, &p.Termino}) {
                    int tm = Min(*t);
                    bool dentro = false;
                    for (size_t k = 0; k + 1 < gravados.size(); k += 2)
                        if (Entre(tm, Min(gravados[k].wHora), Min(gravados[k + 1].wHora))) dentro = true;
                    if (!dentro) coletados.push_back(*t);
                }
            }
        }

        size_t k = 0;
        // Hands out the collected times in schedule order, each position once, then empty strings
        // when they run out.
        auto proximo = [&]() { return k < coletados.size() ? coletados[k++] : std::string(); };
        for (const auto& g : gravados) {
            THorarioPonto c = g;
            c.wData = wData;
            // With no punches at all, each stored entry takes the next scheduled time. Otherwise a
            // real punch that is no absence marker gets none, so that the candidates are left for
            // the blank or marked entries.
            if (nb == 0) {
                c.wHoraQuadro = proximo();
            } else if (TemHora(g) && !EhMarcador(g.wTipoFalta)) {
                c.wHoraQuadro.clear();
            } else if (EhMarcador(g.wTipoFalta) && !TemHora(g) && coletados.empty()) {
                c.wHoraQuadro.clear();
            } else {
                c.wHoraQuadro = proximo();
            }
            wHorarios.push_back(c);
        }
    }
    // Ordinary and single-period days take the schedule as their punches. A holiday does so only
    // when its scale is not espNormal and the schedule is not flexible. Origin -1 and Marcado
    // false go with these entries.
    if (wHorarios.empty()) {
        bool tomaQuadro = wTipoSitFer == DiaNormal || wTipoSitFer == PerUnico;
        if (!tomaQuadro && wTipoSitFer == Feriado) {
            TDadosEscalaPonto* esc = e->BuscaEscala(wData);
            tomaQuadro = esc->TipoEscala != espNormal && !e->fHorarioFlexivel(esc->Quadro);
        }
        if (tomaQuadro)
            for (const auto& p : per) {
                pCriaHora(p.Inicio, NJ, false, -1, p.Inicio, false);
                pCriaHora(p.Termino, NJ, false, -1, p.Termino, false);
            }
    }
}

// Copies the stored entries as they are: no scheduled times are matched and the schedule never
// fills in, so wHorarios may stay empty.
void TDataPonto::pCarregaHorarioNaoVazio(bool prNaoPuxaArq) {
    pLimpaHorarios();
    if (prNaoPuxaArq) return;
    for (auto g : wCalcPonto->BuscaPontoGravado(wData, false, nullptr)) {
        g.wData = wData;
        wHorarios.push_back(g);
    }
}

// Leaves a day that already has entries untouched. Otherwise each scheduled period gives two blank
// entries of type NaoDesconta that carry the scheduled time in wHoraQuadro only.
void TDataPonto::pCriaFolga() {
    if (!wHorarios.empty()) return;
    TDadosQuadroDiaPonto* q = wCalcPonto->fQuadroHorario(0, wData);
    for (const auto& p : q->Periodos) {
        pCriaHora("", NaoDesconta, false, 0, p.Inicio, true);
        pCriaHora("", NaoDesconta, false, 0, p.Termino, true);
    }
}

std::string TDataPonto::fTipoDoDia() const { return EnumText(TypeInfo<TTipoSitFer>(), int(wTipoSitFer)); }

// Remembers the last lookup, including a miss. A remembered position is checked against the card
// again, but a remembered -1 is not, so code that adds an item must clear wLastIdxChave or the new
// item stays invisible to the next search for that code.
int TDataPonto::fIndVerba(int prVerba) const {
    std::string chave = std::to_string(prVerba);
    if (chave == wLastIdxChave && (wLastIdxVerba < 0 || (wLastIdxVerba < int(wCartaoPonto.size()) &&
                                                          wCartaoPonto[size_t(wLastIdxVerba)].wVerba == prVerba)))
        return wLastIdxVerba;
    int r = -1;
    for (size_t i = 0; i < wCartaoPonto.size(); ++i)
        if (wCartaoPonto[i].wVerba == prVerba) {
            r = int(i);
            break;
        }
    wLastIdxChave = chave;
    wLastIdxVerba = r;
    return r;
}

// A zero code or a zero amount creates no item. A new item takes the day's wCCTomador and
// wCodConti as they are at that moment, so both must be set before the first sum.
void TDataPonto::pSomaVerba(int prVerba, Currency prReferencia) {
    if (prVerba == 0 || prReferencia == Currency(0)) return;
    int i = fIndVerba(prVerba);
    if (i < 0) {
        TVerbaPonto v;
        v.wVerba = prVerba;
        v.wCCTomador = wCCTomador;
        v.wCodContti = wCodConti;
        wCartaoPonto.push_back(v);
        i = int(wCartaoPonto.size()) - 1;
        // The search above has just remembered a miss for this code; without this reset the next
        // call would append a second item.
        wLastIdxChave.clear();
    }
    wCartaoPonto[size_t(i)].wReferencia += prReferencia;
}

Currency TDataPonto::fRefVerba(int prVerba) const {
    int i = fIndVerba(prVerba);
    return i < 0 ? Currency(0) : wCartaoPonto[size_t(i)].wReferencia;
}

// Removes the item instead of setting it to zero. Later items move down one place, so positions
// obtained earlier from fIndVerba are no longer valid.
void TDataPonto::pZeraVerba(int prVerba) {
    int i = fIndVerba(prVerba);
    if (i >= 0) wCartaoPonto.erase(wCartaoPonto.begin() + i);
    wLastIdxChave.clear();
    wLastIdxVerba = -1;
}

int TDataPonto::fTotalBatidas() const {
    int n = 0;
    for (const auto& h : wHorarios)
        if (TemHora(h)) ++n;
    return n;
}

void TDataPonto::pLimpaCartao() {
    wCartaoPonto.clear();
    wLastIdxChave.clear();
    wLastIdxVerba = -1;
}

// ====================================================================== fMinsQuadro
int fMinsQuadro(const TDadosQuadroDiaPonto* prDia) {
    // A null day counts zero minutes. A day without periods is measured by its flexible quota, so
    // 7 hours and 30 minutes give 450.
    if (!prDia) return 0;
    if (prDia->Periodos.Count() == 0) return prDia->HorasFlex * 60 + prDia->MinutosFlex;
    int total = 0;
    for (const auto& p : prDia->Periodos) total += TTime_QEV::MinutesBetween(p.Inicio, p.Termino, true);
    return total;
}

// Returns 0 to 2: one for a late arrival and one for an early departure, each within wMinTolFal.
// With a tolerance of 10 and a schedule of 08:00-17:00, punches at 08:07 and 16:55 give 2, while
// 08:11 adds nothing. A tolerance of zero always gives 0.
int TApuracaoPonto::fDiaTolerado(const TDataPonto* prDataPonto) {
    if (prDataPonto->wHorarios.empty()) return 0;
    int entrada = Min(prDataPonto->wHorarios[0].wHora);
    // The departure is the last filled time in an exit position, so blank trailing pairs don't
    // hide it. The arrival is the first entry alone; if blank, it is -1 and not counted.
    int saida = -1;
    for (size_t i = 1; i < prDataPonto->wHorarios.size(); i += 2)
        if (TemHora(prDataPonto->wHorarios[i])) saida = Min(prDataPonto->wHorarios[i].wHora);
    TDadosQuadroDiaPonto* q = fQuadroHorario(0, prDataPonto->wData);
    int qEntrada = Min(q->Periodos.AntesMaiorFolga().Inicio);
    int qSaida = Min(q->Periodos.AposMaiorFolga().Termino);
    int tol = wConfigPonto->wMinTolFal, n = 0;
    if (entrada >= 0 && qEntrada >= 0 && entrada > qEntrada && entrada - qEntrada <= tol) ++n;
    if (saida >= 0 && qSaida >= 0 && saida < qSaida && qSaida - saida <= tol) ++n;
    return n;
}

// ====================================================================== minutes of a day
int TCalculoPonto::fPeriodosTrabalhados(const std::vector<THorarioPonto>& h) {
    // Only pairs with both times filled count, and a pair whose entry is an absence marker is
    // skipped.
    int n = 0;
    for (size_t i = 0; i < h.size(); i += 2) {
        if (EhMarcador(h[i].wTipoFalta)) continue;
        if (i + 1 < h.size() && TemHora(h[i]) && TemHora(h[i + 1])) ++n;
    }
    return n;
}

// Appends to prHora without clearing it, so the caller must pass an empty list for a fresh day. It
// either expands pairs of times or, when there are none and prHorFlexivel is set, runs from
// prInicio to prFim. A pair leaves out its entry minute: 08:00-12:00 gives 481 to 720, 240
// minutes.
void TCalculoPonto::pCarregaHorasEMinutos(std::vector<int>& prHora, const std::vector<THorarioPonto>* prHorarios,
                           bool prHorFlexivel, int prInicio, int prFim, bool prPeriodosTrabalhadosNesteDia,
                           bool prHorarioCompleto) {
    if (prPeriodosTrabalhadosNesteDia) wPeriodosTrabalhadosNesteDia = 0;
    if (prHorarios && !prHorarios->empty()) {
        const auto& h = *prHorarios;
        // Filled on first need; -1 means the complete pairs have not been counted yet.
        int completos = -1;
        for (size_t i = 0; i < h.size(); i += 2) {
            if (EhMarcador(h[i].wTipoFalta)) continue;
            int e = TemHora(h[i]) ? Min(h[i].wHora) : -1;
            int s = (i + 1 < h.size() && TemHora(h[i + 1])) ? Min(h[i + 1].wHora) : -1;
            if (!prHorarioCompleto && e >= 0 && i == 0 && s < 0) {
                if (completos < 0) completos = fPeriodosTrabalhados(h);
                // The lone entry of a single-period day counts one minute.
                if (completos == 1 || wPeriodosTrabalhadosNesteDia == 1 || fHorarioUnico()) {
                    A.pAddDiasErrados(DataBR(FData));
                    s = IncMin(e, 1);
                }
            }
            if (e >= 0 && s >= 0) {
                if (prPeriodosTrabalhadosNesteDia) ++wPeriodosTrabalhadosNesteDia;
                // 22:00-02:00 gives 240 minutes: 1321 to 1439, then 0 to 120. Equal times give
                // none.
                int n = MinutosEntre(e, s);
                prHora.reserve(prHora.size() + size_t(n));
                for (int k = 1, m = e + 1; k <= n; ++k, ++m) {
                    if (m == 1440) m = 0;
                    prHora.push_back(m);
                }
            } else if (e >= 0 || s >= 0) {
                // Half a pair adds no minutes, but the day is reported. A pair with both times
                // blank passes silently.
                A.pAddDiasErrados(DataBR(FData));
            }
        }
    } else if (prHorFlexivel && prInicio >= 0 && prFim >= 0) {
        // Both ends are included here, unlike in a pair of times, because prInicio is already a
        // minute named by its end. prFim must lie in 0 to 1439 or the loop would not end.
        for (int m = prInicio;; m = IncMin(m, 1)) {
            prHora.push_back(m);
            if (m == prFim) break;
        }
    }
}

// Steps 7 to 9: the minute lists, midnight and holiday minutes, the night end.
void TCalculoPonto::pPreparaMinutos() {
    // Builds the lists that pComparaHorarios consumes, so it must run first. wHoraPonto and
    // wHoraQuadro are then reduced to their differences, while FHoraPontoDia and
    // wListaHorQuadroAux keep the full day.
    TDataPonto* dp = wDataPonto;
    pCarregaHorasEMinutos(wHoraPonto, &dp->wHorarios, false, -1, -1, true, false);
    // Has to precede the loading of the scheduled minutes below, since it rewrites the times they
    // are read from.
    if (C.wIgnoraAlmoco) pTrocaHorarioAlmoco(wDataQuadro->wHorarios, dp->wHorarios);
    // A flexible day is scheduled from the first worked minute for the length of its quota: 8
    // hours from 481 give 481 to 960. The quota is reduced by one because both ends are included.
    if (FFlex && !wHoraPonto.empty()) {
        int mins = wDia->HorasFlex * 60 + wDia->MinutosFlex;
        if (mins > 0)
            pCarregaHorasEMinutos(wListaHorQuadroAux, nullptr, true, wHoraPonto[0],
                                  IncMin(wHoraPonto[0], mins - 1), false, true);
    } else {
        pCarregaHorasEMinutos(wListaHorQuadroAux, &wDataQuadro->wHorarios, false, -1, -1, false, true);
    }
    wHoraQuadro = wListaHorQuadroAux;
    std::fill(FNoQuadro.begin(), FNoQuadro.end(), 0);
    for (int m : wListaHorQuadroAux) FNoQuadro[size_t(m)] = 1;
    FHoraPontoDia = wHoraPonto;
    // Keeps the first position of a minute that overlapping punches list twice. DepoisMeiaNoite
    // compares these positions with wIProximoDia.
    std::fill(FPosDia.begin(), FPosDia.end(), -1);
    for (size_t i = 0; i < FHoraPontoDia.size(); ++i)
        if (FPosDia[size_t(FHoraPontoDia[i])] < 0) FPosDia[size_t(FHoraPontoDia[i])] = int(i);

    FHoraIni = wListaHorQuadroAux.empty() ? -1 : wListaHorQuadroAux.front();
    FHoraFim = wListaHorQuadroAux.empty() ? -1 : wListaHorQuadroAux.back();
    A.wHoraIni = Hora(FHoraIni);
    A.wHoraFim = Hora(FHoraFim);
    // Becomes the position of the first worked minute lower than the opening one, which means
    // midnight was crossed; 0 means it was not. For 22:00-02:00 the list opens with 1321 to 1439
    // at positions 0 to 118, so the result is 119.
    A.wIProximoDia = 0;
    if ((C.wPagaHEFeriado || FFlex) && (wTemFeriadoDia || wTemFeriadoDiaSeguinte) && !wHoraPonto.empty()) {
        for (size_t i = 1; i < wHoraPonto.size(); ++i)
            if (wHoraPonto[i] < wHoraPonto[0]) {
                A.wIProximoDia = int(i);
                break;
            }
        // Without a crossing, only today's holiday matters and it takes all worked minutes. With
        // one, a holiday today takes the minutes before the crossing, a holiday tomorrow takes
        // those lower than the first scheduled minute, and two in a row take everything.
        if (A.wIProximoDia == 0) {
            if (wTemFeriadoDia) wHEFeriado = wHoraPonto;
        } else if (wTemFeriadoDia && !wTemFeriadoDiaSeguinte) {
            wHEFeriado.assign(wHoraPonto.begin(), wHoraPonto.begin() + A.wIProximoDia);
        } else if (wTemFeriadoDiaSeguinte && !wTemFeriadoDia) {
            for (int m : wHoraPonto)
                if (m < FHoraIni) wHEFeriado.push_back(m);
        } else {
            wHEFeriado = wHoraPonto;
        }
    }
    // The night end counts as worked when either its own minute or the one after it is in the
    // day's list. The test on FNotFim also keeps a blank window from indexing FPosDia with -1.
    wTemFimHENot = C.wVerbaAdicNot > 0 && FNotFim >= 0 &&
                   (FPosDia[size_t(FNotFim)] >= 0 || FPosDia[size_t(IncMin(FNotFim, 1))] >= 0);
}

// Step 10: scheduled minutes that were worked leave both lists.
void TCalculoPonto::pComparaHorarios() {
    // Matches in one pass instead of erasing from the lists. cabeca holds the first unused
    // position of each minute and proximo chains its repeats; filling from back to front puts the
    // earliest on top. Worked {481, 482, 481} gives cabeca[481] = 0 and proximo[0] = 2. On entry
    // cabeca must hold only -1.
    size_t n = wHoraPonto.size();
    std::vector<int>& cabeca = FComparacao.FCabeca;
    std::vector<int>& proximo = FComparacao.FProximo;
    proximo.assign(n, -1);
    std::vector<char>& saiuP = FComparacao.FSaiuP;
    std::vector<char>& saiuQ = FComparacao.FSaiuQ;
    saiuP.assign(n, 0);
    saiuQ.assign(wHoraQuadro.size(), 0);
    for (size_t p = n; p-- > 0;) {
        proximo[p] = cabeca[size_t(wHoraPonto[p])];
        cabeca[size_t(wHoraPonto[p])] = int(p);
    }
    // fp and lp bound the worked minutes still unused; avanca must follow each removal to keep
    // them so.
    size_t fp = 0;
    long lp = long(n) - 1;
    auto avanca = [&]() {
        while (fp < n && saiuP[fp]) ++fp;
        while (lp >= 0 && saiuP[size_t(lp)]) --lp;
    };
    // The premium is counted here only when it has a pay item, the day is a working type, the
    // night window is known, and the employee has no night percentage or no night incidence.
    bool premio = C.wVerbaAdicNot > 0 && FTipo != NaoTrabalha && FNotIni >= 0 && FNotFim >= 0 &&
                  (wFun->PercNoturno == Currency(0) || wFun->IncNoturno == inpNenhum);
    // Together with ultimoQ, this stands for the ends of the schedule list as it would look with
    // the matched minutes gone. Until a minute goes unmatched, the current one is the front.
    int primeiraFalta = -1;
    int ultimoQ = wHoraQuadro.empty() ? -1 : wHoraQuadro.back();
    for (size_t c = 0; c < wHoraQuadro.size(); ++c) {
        int m = wHoraQuadro[c];
        // ContaNoturnoComparacao reads this member, so it must be set before the premium test of
        // the same minute.
        wEhFeriado = fCalculaEhFeriado(m);
        int p = cabeca[size_t(m)];
        if (p >= 0) {
            if (premio && ContaNoturnoComparacao(m, primeiraFalta >= 0 ? primeiraFalta : m, ultimoQ, false))
                ++wMinAdicNot;
            saiuQ[c] = 1;
            saiuP[size_t(p)] = 1;
            cabeca[size_t(m)] = proximo[size_t(p)];
            avanca();
        } else if (FFlex) {
            // An unmatched quota minute is paired with the earliest unused worked minute, whatever
            // its time. A flexible day therefore ends with only surplus work or only missing
            // quota. Position fp is the head of its own chain, being the earliest one left.
            avanca();
            if (fp >= n) break;  // no worked minute left for the flexible quota
            int w = wHoraPonto[fp];
            if (premio && ContaNoturnoComparacao(w, w, wHoraPonto[size_t(lp)], true)) ++wMinAdicNot;
            saiuQ[c] = 1;
            saiuP[fp] = 1;
            cabeca[size_t(w)] = proximo[fp];
            avanca();
        } else if (primeiraFalta < 0) {
            primeiraFalta = m;
        }
    }
    for (size_t p = 0; p < n; ++p) cabeca[size_t(wHoraPonto[p])] = -1;  // clean for the next day
    // What stays in wHoraPonto is work outside the schedule, and what stays in wHoraQuadro is
    // schedule not worked, both in their original order. Swapping keeps the old buffers for reuse.
    std::vector<int>& hp = FComparacao.FHp;
    std::vector<int>& hq = FComparacao.FHq;
    hp.clear();
    hq.clear();
    for (size_t i = 0; i < n; ++i)
        if (!saiuP[i]) hp.push_back(wHoraPonto[i]);
    for (size_t i = 0; i < wHoraQuadro.size(); ++i)
        if (!saiuQ[i]) hq.push_back(wHoraQuadro[i]);
    wHoraPonto.swap(hp);
    wHoraQuadro.swap(hq);
}

// Moves the scheduled lunch to the employee's longest break when the day starts inside it.
void TCalculoPonto::pTrocaHorarioAlmoco(std::vector<THorarioPonto>& prQuadro,
                                        const std::vector<THorarioPonto>& prBatidas) {
    // Both sides need more than one pair, as a single period has no break to move.
    if (prQuadro.size() <= 2 || prBatidas.size() <= 2) return;
    // Finds the longest scheduled gap: kq is the position of its start and l its length. On equal
    // lengths the first one stays.
    int kq = -1, l = -1;
    for (size_t k = 1; k + 1 < prQuadro.size(); k += 2) {
        int f = MinutosEntre(Min(prQuadro[k].wHora), Min(prQuadro[k + 1].wHora));
        if (f > l) {
            l = f;
            kq = int(k);
        }
    }
    if (kq < 0) return;
    int primeira = Min(prBatidas[0].wHora);
    int ini = Min(prQuadro[size_t(kq)].wHora), fim = Min(prQuadro[size_t(kq) + 1].wHora);
    if (!(primeira >= ini && primeira < fim)) return;
    int kb = -1, lb = -1;
    for (size_t k = 1; k + 1 < prBatidas.size(); k += 2) {
        if (!TemHora(prBatidas[k]) || !TemHora(prBatidas[k + 1])) continue;
        int f = MinutosEntre(Min(prBatidas[k].wHora), Min(prBatidas[k + 1].wHora));
        if (f > lb) {
            lb = f;
            kb = int(k);
        }
    }
    if (kb < 0) return;
    // The moved lunch starts with the employee's longest break but keeps its scheduled length.
    // With lunch at 12:00-13:00 and punches 12:30, 15:00, 15:45 and 20:00, it becomes 15:00-16:00.
    int inicio = Min(prBatidas[size_t(kb)].wHora);
    prQuadro[size_t(kq)].wHora = Hora(inicio);
    prQuadro[size_t(kq) + 1].wHora = Hora(IncMin(inicio, l));
}

// Step 12: a break taken at another time than scheduled cancels the matching absence.
void TCalculoPonto::pIntervaloVariavel() {
    if (!(C.wIgnoraAlmoco || wDia->IsIntervaloVar)) return;
    if (!(FRodizio || (FTipo != Feriado && !wTemFeriadoDia))) return;
    const TListaPeriodoPonto& per = wDia->Periodos;
    if (per.Count() < 2) return;
    struct Intervalo {
        int ini, fim;
    };
    // ra is the longest scheduled break and rl the sum of the others. A new longest one pushes the
    // former into rl: breaks of 15, 60 and 10 minutes give ra = 60 and rl = 25.
    std::vector<Intervalo> intervalos;
    int maior = -1, ra = -1, rl = 0;
    for (int i = 0; i + 1 < per.Count(); ++i) {
        Intervalo it{Min(per[i].Termino), Min(per[i + 1].Inicio)};
        int len = MinutosEntre(it.ini, it.fim);
        if (len > ra) {
            if (maior >= 0) rl += ra;
            ra = len;
            maior = i;
        } else {
            rl += len;
        }
        intervalos.push_back(it);
    }
    if (ra <= 0) return;
    // Break minutes taken are split into na inside the longest scheduled break, nl inside the
    // others and f outside all of them; fn is the part of f in the night window.
    int na = 0, nl = 0, f = 0, fn = 0;
    const auto& h = wDataPonto->wHorarios;
    for (size_t k = 1; k + 1 < h.size(); k += 2) {
        int x = Min(h[k].wHora), n = Min(h[k + 1].wHora);
        if (x < 0 || n < 0) continue;
        // Decides whether this break's minutes are named by their start or by their end. They go
        // by start when a scheduled period ends strictly within the break; for the longest
        // scheduled break, the next period must also begin before the employee returns.
        bool porInicio = false;
        for (int i = 0; i + 1 < per.Count(); ++i) {
            int t = Min(per[i].Termino);
            if (t >= 0 && Entre(t, IncMin(x, 1), IncMin(n, -1)) &&
                (i != maior || Min(per[i + 1].Inicio) < n))
                porInicio = true;
        }
        int len = MinutosEntre(x, n);
        for (int j = 0; j < len; ++j) {
            int m = porInicio ? IncMin(x, j) : IncMin(x, j + 1);
            bool dentro = false;
            for (size_t b = 0; b < intervalos.size(); ++b)
                if (Entre(m, IncMin(intervalos[b].ini, 1), intervalos[b].fim)) {
                    if (int(b) == maior)
                        ++na;
                    else
                        ++nl;
                    dentro = true;
                    break;
                }
            // Minutes outside the scheduled breaks stop counting once the total reaches the
            // scheduled total, so a very long break can't cancel absence beyond that.
            if (!dentro && na + nl + f < ra + rl) {
                ++f;
                if (FNotIni >= 0 && FNotFim >= 0 && Entre(m, IncMin(FNotIni, 1), FNotFim)) ++fn;
            }
        }
    }
    if (f > 0 || na < ra) {
        // With lunch at 12:00-13:00 taken at 14:00-15:00, na = 0 and f = 60, so t = r = 60 and 60
        // minutes are cancelled. Taken at 11:40-12:50, f = 20 and na = 50, so t = 70 exceeds r and
        // the 10 lunch minutes not taken are cancelled.
        int t = f + na + nl, r = ra + rl, tirar;
        if (t > r) {
            if (r + C.wMinTolFal < t)
                tirar = r - (na + nl);
            else if (C.wMinTolFal > 0 && t - r <= C.wMinTolFal)
                tirar = f - (t - r);
            else
                tirar = f;
        } else if (f - na + nl > r) {
            tirar = ra;
        } else {
            tirar = rl - nl + ((ra > f && (na == 0 || na == 1)) ? f : ra - na);
        }
        A.wTirar = tirar;
        pCancelaIntervalo(tirar);
    }
    // Night minutes of a break taken off schedule join the premium only if the day has already
    // earned some.
    if (f > 0 && wMinAdicNot > 0 && fn > 0) wMinAdicNot += fn;
}

// Cancels up to tirar minutes from wHoraQuadro and, while there are any, as many from wHoraPonto.
// In this way work done during the scheduled break offsets the break taken elsewhere. It needs the
// lists as pComparaHorarios leaves them.
void TCalculoPonto::pCancelaIntervalo(int tirar) {
    if (tirar <= 0 || wHoraQuadro.empty()) return;
    std::vector<int> batidas;
    for (const auto& h : wDataPonto->wHorarios)
        if (TemHora(h)) batidas.push_back(Min(h.wHora));
    if (batidas.empty()) return;
    // p1 is the first punch and p2 the last but one, which is the final entry when all pairs are
    // complete. Only schedule minutes between them can be cancelled, so a late start or an early
    // departure remains an absence.
    int p1 = batidas.front(), p2 = batidas.size() >= 2 ? batidas[batidas.size() - 2] : batidas.front();
    const TListaPeriodoPonto& per = wDia->Periodos;
    int qIni = Min(per.AntesMaiorFolga().Inicio), qFim = Min(per.AposMaiorFolga().Termino);
    int ref = Min(per.AntesMaiorFolga().Termino);
    bool quatro = batidas.size() == 4;
    // Position of the first surplus worked minute within the scheduled day, or -1. It stays fixed
    // while cancelling, because each removal moves the next minute into its place.
    int g = -1;
    for (size_t i = 0; i < wHoraPonto.size(); ++i)
        if (wHoraPonto[i] != qIni && Entre(wHoraPonto[i], qIni, qFim)) {
            g = int(i);
            break;
        }
    int primeiroQuadro = wListaHorQuadroAux.empty() ? -1 : wListaHorQuadroAux.front();
    // Picks the block of missing minutes that starts nearest to the end of the period before the
    // longest break; the earlier block wins a tie. With exactly four punches, the block must also
    // start between p1 and p2 and not at the first scheduled minute.
    auto escolhe = [&]() {
        int melhor = -1, dist = 0;
        for (int s : pSeparaHoras(wHoraQuadro)) {
            int m = wHoraQuadro[size_t(s)];
            if (quatro && !(m != primeiroQuadro && Entre(m, p1, p2))) continue;
            int d = std::abs(m - (ref < 0 ? 0 : ref));
            if (melhor < 0 || d < dist) {
                melhor = s;
                dist = d;
            }
        }
        return melhor;
    };
    int pos = escolhe();
    if (pos < 0) return;
    for (int t = 0; t < tirar; ++t) {
        // Removals shorten the list under pos, so once it passes the end another block is chosen,
        // or the work stops if none qualifies.
        if (pos >= int(wHoraQuadro.size())) {
            pos = escolhe();
            if (pos < 0) break;
        }
        bool removeu = false;
        for (size_t j = size_t(pos); j < wHoraQuadro.size(); ++j)
            if (Entre(wHoraQuadro[j], p1, p2)) {
                wHoraQuadro.erase(wHoraQuadro.begin() + long(j));
                if (g >= 0 && !wHoraPonto.empty() && g < int(wHoraPonto.size()))
                    wHoraPonto.erase(wHoraPonto.begin() + g);
                removeu = true;
                break;
            }
        if (!removeu) break;
        // With four punches, an absence is cancelled only as long as surplus work is left to set
        // against it.
        if (quatro && wHoraPonto.empty()) break;
    }
}

// Pairs the filled times in sequence after dropping the blanks, unlike pCarregaHorasEMinutos,
// which pairs by position. A last time without a partner adds nothing: 08:00, 12:00 and 13:00 give
// 240 minutes, or 4 hours.
Currency TCalculoPonto::pCalcTotalHorasIntermitente() const {
    std::vector<int> t;
    for (const auto& h : wDataPonto->wHorarios)
        if (TemHora(h)) t.push_back(Min(h.wHora));
    int total = 0;
    for (size_t i = 0; i + 1 < t.size(); i += 2) total += MinutosEntre(t[i], t[i + 1]);
    return Horas(total);
}

}  // namespace ondrel
