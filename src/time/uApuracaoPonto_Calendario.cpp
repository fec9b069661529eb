// The calendar of the evaluation: closing periods, day classes, weekly rests, holidays,
// absences and days off as the hooks give them, leaves and vacations, schedule assignments and
// rotations; and the rests: the weekly rests lost through absences, their discount at the
// closing (in the absence's own week or in the following one), and the rest between two
// working days.
#include "time/uApuracaoPonto_Interno.h"

#include <algorithm>
#include <unordered_set>

#include "time/uUtilPonto.h"

namespace ondrel {

using uTypesPonto::TTipoFalta;

namespace {

// Minutes of the first slot that holds a time. Empty slots are passed over, and -1 means none,
// because 0 is midnight and a valid time.
int PrimeiraHora(const TDataPonto* d) {
    for (const auto& h : d->wHorarios)
        if (TemHora(h)) return Min(h.wHora);
    return -1;
}
int UltimaHora(const TDataPonto* d) {
    for (auto it = d->wHorarios.rbegin(); it != d->wHorarios.rend(); ++it)
        if (TemHora(*it)) return Min(it->wHora);
    return -1;
}
// Looks at the first slot only: a day whose first slot is empty counts as having no times here,
// even if a later slot is filled.
bool PrimeiraSemHora(const TDataPonto* d) { return d->wHorarios.empty() || !TemHora(d->wHorarios[0]); }

}  // namespace

// ====================================================================== TListaDatasPonto
void TListaDatasPonto::Carrega(const TStrings& prDatas) {
    // Replaces the earlier content and keeps each date twice: as text, which fDomingosDescontados
    // walks, and as a number for quick lookup. "20240315" becomes 20240315, so both Contem forms
    // find it only through a year-month-day key. Blank entries are skipped.
    Lista.Clear();
    FChaves.clear();
    for (int i = 0; i < prDatas.Count(); ++i) {
        std::string s = Trim(prDatas[i]);
        if (s.empty()) continue;
        Lista.Add(s);
        FChaves.insert(std::atoi(s.c_str()));
    }
}

bool TListaDatasPonto::Contem(TDateTime prData) const { return FChaves.count(ChaveDataInt(prData)) > 0; }
bool TListaDatasPonto::Contem(const std::string& prChave) const {
    return FChaves.count(std::atoi(prChave.c_str())) > 0;
}

// ====================================================================== periods
void TApuracaoPonto::pPeriodoFechamento(const std::string& prReferencia, TDateTime& prDataIni,
                                        TDateTime& prDataFim) {
    int ano = std::atoi(prReferencia.substr(0, 4).c_str());
    int mes = std::atoi(prReferencia.substr(4, 2).c_str());
    // January takes December of the year before as its previous month.
    int pa = mes == 1 ? ano - 1 : ano, pm = mes == 1 ? 12 : mes - 1;
    TDadosFuncPonto* fun = GetDadosFunCache(prReferencia);
    int d = fun ? fun->DiaFechamento : 0;
    int ultAnt = DaysInAMonth(pa, pm), ult = DaysInAMonth(ano, mes);
    // With closing day 20, reference 202403 runs from 21 February to 20 March. A day beyond the
    // month's length is held at its last day, so closing day 29 ends a 28-day February on the
    // 28th. A closing day of 0, or of 30 and more, gives the calendar month.
    if (d > 0 && d < 30) {
        prDataIni = EncodeDate(pa, pm, ultAnt);
        if (d + 1 < ultAnt) prDataIni = EncodeDate(pa, pm, d + 1);
        prDataFim = EncodeDate(ano, mes, ult);
        if (d < ult) prDataFim = EncodeDate(ano, mes, d);
    } else {
        prDataIni = EncodeDate(ano, mes, 1);
        prDataFim = EncodeDate(ano, mes, ult);
    }
    // The employee's own dates narrow the period last, so that no day before admission or after
    // dismissal is evaluated.
    if (fun) {
        if (fun->DataAdmissao.Val > 0 && prDataIni.Val < fun->DataAdmissao.Val)
            prDataIni = DateOf(fun->DataAdmissao);
        if (fun->DataRescisao.Val > 0 && fun->DataRescisao.Val < prDataFim.Val) prDataFim = DateOf(fun->DataRescisao);
    }
}

void TApuracaoPonto::pAjustaPeriodoFechamento(TDateTime& prDataInicial, TDateTime& prDataFinal,
                                              TDateTime& prDataInicialMesAnt, TDateTime& prDataFinalMesAnt) {
    // The current period starts the day after the previous one ends: a start on the previous
    // end itself (closing day 28 after a February of 28 days) would evaluate that day twice.
    int fimAnt = DataInt(prDataFinalMesAnt);
    if (DataInt(prDataInicial) != fimAnt + 1) prDataInicial = TDateTime(double(fimAnt + 1));
    // Checked again because the start may just have been moved to a day before the admission.
    TDadosFuncPonto* fun = GetDadosFunCache(wAAAAMM);
    if (fun && fun->DataAdmissao.Val > 0 && prDataInicial.Val < fun->DataAdmissao.Val)
        prDataInicial = DateOf(fun->DataAdmissao);
}

// Walks the rotation from its start to the closing day of the month before prAnoMes and returns
// the work and off days still left after it. FPosicaoCalculada tells the caller whether that walk
// took place; when it stays false, the date returned is the start itself and has not been
// consumed.
TDataEscalaMes TApuracaoPonto::fDiaInicioTrabalhoMes(const std::string& prAnoMes, TDateTime prDataIniRegime) {
    FPosicaoCalculada = false;
    TDataEscalaMes r;
    r.wData = prDataIniRegime;
    TDadosFuncPonto* fun = GetDadosFunCache(prAnoMes);
    int d = fun ? fun->DiaFechamento : 0;
    int s = DataInt(prDataIniRegime);
    if (s <= 0) return r;  // no start: nothing to walk
    if (d == 30 && DiasNoMes(prDataIniRegime) == 31) d = 31;
    int ano = std::atoi(prAnoMes.substr(0, 4).c_str());
    int mes = std::atoi(prAnoMes.substr(4, 2).c_str());
    int pa = mes == 1 ? ano - 1 : ano, pm = mes == 1 ? 12 : mes - 1;
    // For 202403 and closing day 20 this is 20 February; a closing day past the month's end is
    // held at its last day.
    int e = DataInt(EncodeDate(pa, pm, 1)) + std::min(d, DaysInAMonth(pa, pm)) - 1;
    if (s >= e) return r;
    int w = 0, rr = 0;
    TTipoEscalaPonto t = espNenhum;
    int mesAtual = -1;
    for (int x = s; x <= e; ++x) {
        // The reference month a day belongs to: with closing day 20, 20 January counts for January
        // and 21 January for February. A change of reference month is the moment to read the scale
        // type and the closing day again.
        TDateTime dx = DT(x);
        int dm = DiaDoMes(dx);
        int m;
        if (d >= dm || (d == 30 && DiasNoMes(dx) == 30))
            m = AnoMesInt(dx);
        else
            m = AnoMesInt(IncMonth(PrimeiroDiaMes(dx), 1));
        if (m != mesAtual) {
            mesAtual = m;
            t = BuscaEscala(dx)->TipoEscala;
            d = fun ? fun->DiaFechamento : 0;
            if (d == 30 && DaysInAMonth(m / 100, m % 100) == 31) d = 31;
        }
        // A new cycle starts only when both counters are spent, with the day counts of the
        // assignment in force on that date, so a change of assignment takes effect at the next
        // cycle.
        if (w <= 0 && rr <= 0) {
            TDadosEscalaPonto* a = BuscaEscala(dx);
            w = a->DiasTrab;
            rr = a->DiasFolga;
        }
        // Work days are spent before off days: in a cycle of 6 and 1, six days bring w to 0, the
        // seventh brings rr to 0 and the eighth loads the cycle again. A normal scale spends
        // nothing.
        if (t != espNormal) {
            if (w <= 0)
                --rr;
            else
                --w;
        }
    }
    int data = e;
    // When only off days remain, the position jumps over them: with 2 left the date becomes e + 2,
    // and the caller resumes on the day after with a fresh cycle.
    if (w == 0 && rr > 0) data = e + rr;
    r.wData = TDateTime(double(data));
    r.wDiasTrab = w;
    r.wDiasFolga = rr;
    FPosicaoCalculada = true;
    return r;
}

// ====================================================================== calendar
TListaDatasPonto& TApuracaoPonto::fListaDatas(std::unique_ptr<TListaDatasPonto>& prLista, int prQual) {
    if (prLista) return *prLista;
    prLista = std::make_unique<TListaDatasPonto>();
    TStringList datas;
    switch (prQual) {
        case 0: ListaDescSemanal(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
        case 1: ListaFeriadoEmpCC(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
        case 2: ListaFeriadoFun(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
        case 3:
            // From the previous period's first day, minus two days, plus one week.
            ListaFaltas(datas, wEmpresa, wFuncionario, TDateTime(wDataInicialMesAnt.Val + 5), wDataFinal);
            break;
        default: ListaFolga(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
    }
    prLista->Carrega(datas);
    return *prLista;
}

// The member and the number go together: the number picks the hook that fills that member, so a
// wrong pair would fill a list with another kind of date for the whole evaluation.
bool TApuracaoPonto::TemDescansoSemanal(TDateTime prData) { return fListaDatas(wSLDescSemanal, 0).Contem(prData); }
bool TApuracaoPonto::TemFeriadoEmpCC(TDateTime prData) { return fListaDatas(wSLFeriadoEmpCC, 1).Contem(prData); }
bool TApuracaoPonto::TemFeriadoFun(TDateTime prData) { return fListaDatas(wSLFeriadoFun, 2).Contem(prData); }
bool TApuracaoPonto::TemFalta(TDateTime prData) { return fListaDatas(wSLFaltas, 3).Contem(prData); }
bool TApuracaoPonto::TemFolga(TDateTime prData) { return fListaDatas(wSLFolga, 4).Contem(prData); }

// Leaves are asked for before vacations into one vector, and fPuxaSitFer returns the first entry
// that covers a date, so the order of these calls decides which one wins when both cover it.
void TApuracaoPonto::pCarregaSituacoes() {
    if (wListaSituacoes) return;
    wListaSituacoes = std::make_unique<std::vector<TSitFerPonto>>();
    ListaSituacao(*wListaSituacoes, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    ListaFerias(*wListaSituacoes, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
}

// Both ends are inclusive, and an end date of zero means the entry is still open and covers every
// date from its start.
TTipoSitFer TApuracaoPonto::fPuxaSitFer(TDateTime prData) {
    pCarregaSituacoes();
    int d = DataInt(prData);
    for (const auto& s : *wListaSituacoes)
        if (DataInt(s.DataInicial) <= d && (s.DataFinal.Val == 0 || DataInt(s.DataFinal) >= d)) return s.TipoSitFer;
    return DiaNormal;
}

// The last entry dated on or before the day wins, or the first entry when all are later, so the
// list must stay in date order. The result is never null, since an empty list receives a default
// entry. It points into the vector, which must not grow while such pointers are in use.
TDadosEscalaPonto* TApuracaoPonto::BuscaEscala(TDateTime prData) {
    if (!wListaEscala) {
        wListaEscala = std::make_unique<std::vector<TDadosEscalaPonto>>();
        ListaEscala(*wListaEscala, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    }
    if (wListaEscala->empty()) wListaEscala->emplace_back();
    int d = DataInt(prData);
    TDadosEscalaPonto* r = nullptr;
    for (auto& e : *wListaEscala)
        if (DataInt(e.DataInicialEscala) <= d) r = &e;
    return r ? r : &wListaEscala->front();
}

// The schedule on the last day of the reference month answers for every date, so the answer does
// not change from day to day within an evaluation.
bool TApuracaoPonto::fHorarioFlexivel(int prEscala) {
    TDateTime ultimo(double(DataInt(EndOfTheMonth(EncodeDate(std::atoi(wAAAAMM.substr(0, 4).c_str()),
                                                              std::atoi(wAAAAMM.substr(4, 2).c_str()), 1)))));
    return fQuadroHorario(prEscala, ultimo)->IsHorarioFlex;
}

// Classes a date in two stages: whether it is worked, by flexible time, by the day's periods or by
// the rotation; then the adjustments for holidays, compensated days and the intermittent rest day.
TTipoSitFer TApuracaoPonto::fTrabalhaNoDia(TDateTime prData, TDateTime prDataInicEscala) {
    TTipoSitFer r = NaoTrabalha;
    bool trabalha = false;
    int dia = DataInt(prData);
    TDadosEscalaPonto* a = BuscaEscala(prData);
    TDadosQuadroDiaPonto* q = fQuadroHorario(0, prData);
    bool flex = fHorarioFlexivel(a->Quadro);
    if (flex) {
        trabalha = q->HorasFlex + q->MinutosFlex > 0;
    } else if (a->TipoEscala == espNormal) {
        trabalha = q->Periodos.Count() > 0 && !Trim(q->Periodos[0].Inicio).empty();
    } else {
        // The walk below stores each day it passes, so a date already covered is answered without
        // walking again.
        auto memo = wListaDatasEscala.find(dia);
        if (memo != wListaDatasEscala.end()) {
            r = memo->second.TipoSitFer;
            trabalha = r != NaoTrabalha;
        } else {
            std::string mes = AnoMes(prData);
            // The position remembered for a month is the state after its date was walked,
            // except for the rotation's own start, which the walk has still to take.
            if (mes != wUltRefTrabEscala) {
                // The position is worked out once per month and reused for its other dates.
                // FPosicaoConsumida is copied at once because the flag it comes from is reset by
                // the next call.
                TDateTime inicio = prDataInicEscala.Val > 0 ? prDataInicEscala : a->DataInicial;
                TDataEscalaMes pos = fDiaInicioTrabalhoMes(mes, inicio);
                FPosicaoConsumida = FPosicaoCalculada;
                // The loop below takes one off the counter before it judges the day, and 0 means
                // off. With 3 work days left, w starts at 4 and the next days read 3, 2, 1 and 0:
                // three worked and then one off. Without the extra one a working day would be
                // lost.
                int w = pos.wDiasTrab > 0 ? pos.wDiasTrab + 1 : pos.wDiasTrab;
                int rr = pos.wDiasFolga;
                wUltIniTrabEscala.wData = pos.wData;
                // The off days left were already jumped over by the returned date, so both
                // counters are cleared and the first day walked loads a full cycle.
                if (w == 0 && a->DiasFolga >= rr) {
                    wUltIniTrabEscala.wDiasTrab = 0;
                    wUltIniTrabEscala.wDiasFolga = 0;
                } else {
                    wUltIniTrabEscala.wDiasTrab = w;
                    wUltIniTrabEscala.wDiasFolga = rr;
                }
                wUltRefTrabEscala = mes;
            }
            int w = wUltIniTrabEscala.wDiasTrab, rr = wUltIniTrabEscala.wDiasFolga;
            int inicio = DataInt(wUltIniTrabEscala.wData);
            bool consumida = FPosicaoConsumida && inicio > 0;
            // Without a position the walk starts at the assignment's start, and without that at
            // the admission.
            if (inicio <= 0) inicio = DataInt(a->DataInicial);
            if (inicio <= 0) inicio = DataInt(GetDadosFunCache()->DataAdmissao);
            // A date the position already counted must not be taken twice, so the walk starts on
            // the day after it.
            if (consumida) ++inicio;
            if (inicio > 0 && inicio <= dia) {
                trabalha = true;
                for (int x = inicio; x <= dia; ++x) {
                    // On an off day the counter rr goes down first, and the cycle is loaded in the
                    // same step when it reaches 0, which makes that day the first one worked. The
                    // day on which w reached 0 was itself off, so rr = 2 gives two days off in
                    // all.
                    if (w < 1) {
                        if (rr > 0) --rr;
                        if (w <= 0 && rr <= 0) {
                            w = a->DiasTrab;
                            rr = a->DiasFolga;
                        }
                    } else {
                        --w;
                    }
                    TDateTime dx = DT(x);
                    TObjAuxEscala obj;
                    obj.Data = dx;
                    if (w == 0) {
                        obj.TipoSitFer = NaoTrabalha;
                    } else {
                        TDadosQuadroDiaPonto* qx = fQuadroHorario(0, dx);
                        // A day with at most one period and no flexible time is a single-period
                        // day; it still counts as worked.
                        obj.TipoSitFer = (qx->Periodos.Count() <= 1 && !qx->IsHorarioFlex) ? PerUnico : DiaNormal;
                    }
                    wListaDatasEscala[x] = obj;
                }
                if (w == 0) trabalha = false;
            } else {
                trabalha = false;
            }
        }
    }
    if (trabalha) r = (q->Periodos.Count() <= 1 && !flex) ? PerUnico : DiaNormal;
    // The order matters. A company holiday replaces only a working day, a compensated day only a
    // day off, and the intermittent rest day comes last and overrides both. That last test uses
    // DayOfWeek directly, so there Sunday is 1 and 0 means no rest day, while DiaCompensado counts
    // Sunday as 0.
    if (r != NaoTrabalha && TemFeriadoEmpCC(prData)) r = Feriado;
    if (r == NaoTrabalha && q->DiaCompensado.Contem(Semana0(prData))) r = Compensado;
    if (wConfigPonto && wConfigPonto->FIntermitente && q->DiaDescanso > 0 && DayOfWeek(prData) == q->DiaDescanso)
        r = NaoTrabalha;
    return r;
}

// A holiday counts as worked when overtime on holidays is paid or when the employee is on a
// rotation; single-period and normal days always do.
bool TApuracaoPonto::fDiaTrabalhado(const TDataPonto* prDataPonto) {
    switch (prDataPonto->wTipoSitFer) {
        case NaoTrabalha:
        case Situacao:
        case Ferias:
        case Compensado: return false;
        case Feriado:
            return wConfigPonto->wPagaHEFeriado || BuscaEscala(prDataPonto->wData)->TipoEscala == espRevezamento;
        default: return true;
    }
}

// ====================================================================== weekly rests lost
std::unique_ptr<TStringList> TApuracaoPonto::fDomingosDescontados(bool prFaltasDescDSRHs,
                                                                  const TStrings* prFaltasApuracao,
                                                                  const TStrings* prDSRFaltasApuracao,
                                                                  bool prApenasFaltasAnterioresApuracao) {
    // Collects the rest days and employee holidays lost through absences, on whatever weekday they
    // fall. The absences come from the days that carry the hours item or from the stored list,
    // plus the two optional lists. The result is sorted because PercorreDiasAteDSRPerdidos needs
    // the dates in order.
    auto resposta = std::make_unique<TStringList>();
    resposta->SetSorted(true);

    // The absences. The stored list is read, never reduced: later questions (TemFalta, the
    // hours recalculation) must still see every stored absence.
    std::vector<int> faltas;
    if (prFaltasDescDSRHs) {
        int dsrHs = wConfigPonto->wVerbaDescDSRHs;
        for (const auto& d : wListaDatas)
            if (dsrHs != 0 && d->fIndVerba(dsrHs) >= 0) faltas.push_back(DataInt(d->wData));
    } else {
        TListaDatasPonto& sl = fListaDatas(wSLFaltas, 3);
        for (int i = 0; i < sl.Lista.Count(); ++i) {
            TDateTime d = DeChave(sl.Lista[i]);
            if (d.Val <= 0) continue;
            // Leaves out stored absences from the period's first day on, for a caller that hands
            // over the period's own absences in the other lists.
            if (prApenasFaltasAnterioresApuracao && DataInt(d) >= DataInt(wDataInicial)) continue;
            faltas.push_back(DataInt(d));
        }
    }
    for (const TStrings* l : {prFaltasApuracao, prDSRFaltasApuracao}) {
        if (!l) continue;
        for (int i = 0; i < l->Count(); ++i) {
            TDateTime d = DeChave((*l)[i]);
            if (d.Val > 0) faltas.push_back(DataInt(d));
        }
    }
    // The week test below compares only with the week just handled, so it works only on ordered
    // dates.
    std::sort(faltas.begin(), faltas.end());
    faltas.erase(std::unique(faltas.begin(), faltas.end()), faltas.end());

    TDadosFuncPonto* fun = GetDadosFunCache(wAAAAMM);
    int fechamento = fun->DiaFechamento;
    int diasMesFinal = DiasNoMes(wDataFinal);
    // True when the period closes with the month, either by the setting or because the month is
    // short: closing day 28 counts as the last day in a February of 28 days.
    bool ultimoDia = fechamento <= 0 || fechamento >= 30 || fechamento >= diasMesFinal;
    int rescisao = fun->DataRescisao.Val > 0 ? DataInt(fun->DataRescisao) : 0;
    bool compensa = fun->DescansoRescInd;
    int ini = DataInt(wDataInicial), fim = DataInt(wDataFinal);
    int mesFinal = AnoMesInt(wDataFinal);
    // Shared by both passes, so that a rest is lost once even when absences in both periods point
    // to it.
    std::unordered_set<int> tomados;

    // One pass over the absences in the calendar month of a period's end: the current period's
    // when atual is true, otherwise the previous one's. For each absence it finds the stretch of
    // the week to examine, then takes the rests inside it.
    auto pContaDias = [&](bool atual) {
        int p = atual ? fim : DataInt(wDataFinalMesAnt);
        int mesP = AnoMesInt(TDateTime(double(p)));
        int primeiroDoMesP = DataInt(PrimeiroDiaMes(TDateTime(double(p))));
        int semanaAnterior = -1;
        for (int f : faltas) {
            if (AnoMesInt(TDateTime(double(f))) != mesP) continue;
            // One absence is enough to lose a week's rest, so further ones in the same week add
            // nothing.
            if (Segunda(f) == semanaAnterior) continue;
            semanaAnterior = Segunda(f);
            // With the following-week setting, an absence on Wednesday 13 March 2024 points to
            // Monday the 18th; otherwise the week of the 13th itself is examined.
            int base = wConfigPonto->wDSRSemanaSubsequente ? Segunda(f) + 7 : f;
            int semana = Segunda(base);
            // First day of the week counted.
            int x = base;
            // Goes back towards Monday, but not across the first of a month nor, in the current
            // period, across the closing day.
            while (true) {
                int s = x - 1;
                if (Segunda(s) != semana) break;
                if (DiaDoMes(TDateTime(double(x))) == 1) break;
                if (atual && !ultimoDia && DiaDoMes(TDateTime(double(s))) == fechamento) break;
                x = s;
            }
            int primeiro = x;
            // Last day.
            x = base;
            // Goes forward towards Sunday. In the current period it stops at the closing day or at
            // the month's end, though a dismissal later in the same month extends it to the
            // dismissal date. For the previous period a month change does not cut the week: an
            // absence on Tuesday 30 January 2024 reaches Sunday 4 February, whose rest belongs to
            // the current period.
            while (true) {
                int n = x + 1;
                if (Segunda(n) != semana) break;
                int dn = DiaDoMes(TDateTime(double(n)));
                if (atual) {
                    if (!ultimoDia && dn > fechamento &&
                        !(rescisao > 0 && AnoMesInt(TDateTime(double(rescisao))) == mesP && n <= rescisao))
                        break;
                    if (ultimoDia && dn == 1) break;
                } else if (dn == 1) {
                    x = Segunda(primeiro) + 6;
                    break;
                }
                x = n;
            }
            int ultimo = x;
            if (AnoMesInt(TDateTime(double(ultimo))) < mesP) ultimo = primeiroDoMesP;
            // Weeks that ended inside the previous period have no rest left to take from the
            // current one, so only weeks from the one at the turn of the periods onwards go on.
            if (!atual) {
                if (ultimoDia) {
                    if (Segunda(primeiro) < Segunda(DataInt(PrimeiroDiaMes(wDataFinal)))) continue;
                } else if (Segunda(primeiro) < Segunda(p)) {
                    continue;
                }
            }
            for (int y = primeiro; y <= ultimo; ++y) {
                TDateTime dy = DT(y);
                bool descanso = TemDescansoSemanal(dy);
                // With closing day 30, the 31st of an earlier month is not taken as a weekly rest,
                // though it can still be lost as a holiday.
                if (descanso && fechamento >= 30 && AnoMesInt(dy) < mesFinal && DiaDoMes(dy) > fechamento)
                    descanso = false;
                if (!descanso && !TemFeriadoFun(dy)) continue;
                if (y < ini || y > fim) continue;
                // After the dismissal one rest can still be lost when the employee's data allow
                // it; the flag is cleared once it has been used.
                if (rescisao > 0 && y > rescisao && !compensa) continue;
                if (fPuxaSitFer(dy) == Ferias) continue;
                if (tomados.count(y)) continue;
                if (!atual && y <= p) continue;
                tomados.insert(y);
                resposta->Add(ChaveData(dy));
                if (rescisao > 0 && y > rescisao) compensa = false;
            }
        }
    };
    // The current period goes first, so it has first use of the one rest allowed after a
    // dismissal.
    pContaDias(true);
    pContaDias(false);
    return resposta;
}

// ====================================================================== the rest between two working days
bool TCalculoPonto::fDiaDescansoTrabalhado(TDateTime prData, bool prCompara) const {
    // With prCompara it asks whether prData is the worked rest day, without it whether prData is
    // another day. Both answers are false when no worked rest was found, so one is not simply the
    // opposite of the other.
    if (!FDescansoTrabalhado) return false;
    bool mesmo = DataInt(FDescansoTrabalhado->wData) == DataInt(prData);
    return prCompara ? mesmo : !mesmo;
}

// Step 18: the rest between two working days.
void TCalculoPonto::pInterJornada() {
    // Looks back three days at most for the last day that counts as work, measures the hours from
    // its end to today's start and posts what is lacking: up to 11 hours between plain working
    // days, up to 35 when a weekly rest lies between.
    TDataPonto* dp = wDataPonto;
    int hoje = DataInt(FData);
    bool descansoSemanal = false;
    TDataPonto* j = nullptr;
    FDescansoTrabalhado = nullptr;
    // Owns the days built here until the method ends, because j may point to one of them.
    std::vector<std::unique_ptr<TDataPonto>> construidos;
    for (int k = 1; k <= 3 && !j; ++k) {
        TDateTime d = DT(hoje - k);
        bool ds = A.TemDescansoSemanal(d);
        if (ds) descansoSemanal = true;
        TDataPonto* x = A.fFindDataPonto(d);
        if (x) {
            if ((x->wTipoSitFer == NaoTrabalha || x->wTipoSitFer == Compensado) && PrimeiraSemHora(x)) continue;
            // A weekly rest with times was worked. It is remembered and the search goes on, so the
            // stretch before it can be measured as well.
            if (ds && !PrimeiraSemHora(x)) {
                FDescansoTrabalhado = x;
                continue;
            }
            j = x;
        } else {
            // A date outside the evaluation's list is built from its schedule, so the first days
            // of the period also have a day to compare with.
            auto novo = std::make_unique<TDataPonto>(&A);
            novo->wData = d;
            novo->wTipoSitFer = A.fTrabalhaNoDia(d);
            novo->pCarregaHorario(false);
            x = novo.get();
            construidos.push_back(std::move(novo));
            if (x->wTipoSitFer == NaoTrabalha && PrimeiraSemHora(x)) continue;
            // Such a day is passed over without being remembered: it is destroyed on return, and
            // FDescansoTrabalhado would be left pointing to nothing.
            if (ds && !PrimeiraSemHora(x)) continue;
            j = x;
        }
    }
    if (!j) return;
    // Zero stands for a missing time on either side. A first time later than the last means the
    // shift crossed midnight and ended a day later: 22:00 to 06:00 followed by a 14:00 start the
    // next day gives 840 - 360 = 480 minutes, 8 hours.
    auto horasEntre = [](const TDataPonto* de, const TDataPonto* ate, int primeiraAte) -> Currency {
        int ultima = UltimaHora(de), primeira = PrimeiraHora(de);
        if (ultima < 0 || primeiraAte < 0) return Currency(0);
        int dataDe = DataInt(de->wData);
        if (primeira > ultima) ++dataDe;
        int64_t mins = int64_t(DataInt(ate->wData) - dataDe) * 1440 + primeiraAte - ultima;
        return Horas(mins);
    };
    // When the rest was worked, the gap before it is tried first: 35 hours there settle the
    // matter. Otherwise today is measured from the worked rest. Saturday ending at 18:00 and
    // Sunday starting at 08:00 give 14 hours; if Sunday ends at 12:00 and Monday starts at 08:00,
    // the gap is 20 and 15 hours are posted.
    if (fDiaDescansoTrabalhado(j->wData, false)) {
        Currency r1 = horasEntre(j, FDescansoTrabalhado, PrimeiraHora(FDescansoTrabalhado));
        if (r1 >= Currency(35)) return;
        j = FDescansoTrabalhado;
        descansoSemanal = true;
    }
    Currency r = horasEntre(j, dp, PrimeiraHora(dp));
    // Zero comes from a missing time as well, and without this test a day without times would be
    // charged the full 11 or 35 hours.
    if (r == Currency(0)) return;
    if (!descansoSemanal) {
        if (r < Currency(11)) dp->pSomaVerba(C.wVerbaInterJornada, Currency(11) - r);
    } else if (r < Currency(35)) {
        dp->pSomaVerba(C.wVerbaInterJornada, Currency(35) - r);
    }
}

// ====================================================================== the closing of the month
std::vector<TDataPonto*> TCalculoPonto::fDiasDescanso() {
    std::vector<TDataPonto*> r;
    for (auto& d : A.wListaDatas) {
        bool feriado = A.TemFeriadoFun(d->wData);
        // Set as a side effect for later steps and not cleared here when the period has no
        // holiday.
        if (feriado) wTemFeriadoNoQuadro = true;
        if (feriado || A.TemDescansoSemanal(d->wData)) r.push_back(d.get());
    }
    return r;
}

// The Monday-to-Sunday week from prSegunda: from the current period when that Monday is in the
// reference month, else from the previous period, each date completed from the other list.
std::vector<TDataPonto*> TCalculoPonto::fSemanaAnterior(TDateTime segunda) {
    std::vector<TDataPonto*> r;
    bool atualPrimeiro = AnoMes(segunda) == A.wAAAAMM;
    int s = DataInt(segunda);
    for (int x = s; x < s + 7; ++x) {
        TDateTime d = DT(x);
        TDataPonto* p = atualPrimeiro ? A.fFindDataPonto(d) : A.fFindDataPontoMesAnt(d);
        // Only the previous period's list is completed from the current one. When the Monday is in
        // the reference month, a date missing from the current list is left out, so the week can
        // have fewer than seven days.
        if (!p) p = atualPrimeiro ? nullptr : A.fFindDataPonto(d);
        if (p) r.push_back(p);
    }
    return r;
}

Currency TCalculoPonto::fVerificaSaldoHE(const std::vector<std::unique_ptr<TDataPonto>>& prListaDatas,
                                         bool prSometeDia, TDateTime prData) {
    // Overtime less unjustified absences, in hours; a negative result is absence that overtime did
    // not cover. With prSometeDia only the day prData is looked at, otherwise the whole list.
    std::vector<TDataPonto*> olhados;
    for (auto& d : prListaDatas)
        if (!prSometeDia || DataInt(d->wData) == DataInt(prData)) olhados.push_back(d.get());
    if (olhados.empty()) return Currency(0);
    Currency o, a;
    TDataPonto* l = olhados.back();
    // The hours of the last day looked at turn absences and rests counted in days into hours for
    // the whole sum: 5 hours of overtime against one day of absence at 8 hours gives -3.
    Currency h = HorasQuadro(l->wData);
    for (TDataPonto* d : olhados) {
        o += d->fRefVerba(C.wVerbaHe) + d->fRefVerba(C.wVerbaHeNot);
        if (!C.wNaoDescFalHEDesc) o += d->fRefVerba(C.wVerbaHeDom) + d->fRefVerba(C.wVerbaHeDomNot);
        // Absences count up to prData only, while the overtime above is summed over all the days
        // looked at.
        if (DataInt(d->wData) <= DataInt(prData)) {
            a += d->fRefVerba(C.wVerbaFalNJustHor);
            if (!C.wNaoDescFalDiasHE) a += d->fRefVerba(C.wVerbaFalNJustDia) * h;
        }
    }
    Currency b = o - a;
    std::string mes = AnoMes(prData);
    // Limits the debt to the rest days already discounted: at 8 hours a day, a balance of -20 with
    // one rest discounted becomes -8.
    auto regraDias = [&]() {
        Currency dias = l->fRefVerba(C.wVerbaDescDSR);
        if (b < Currency(0) && dias > Currency(0) && dias * h < -b) b = -(h * dias);
    };
    // The unit of the hours item in that month decides how its amount is compared. Hours or days
    // no larger than the debt replace it; otherwise the rule by days applies.
    if (ContaHoras(C.wVerbaDescDSRHs, mes)) {
        Currency hs = l->fRefVerba(C.wVerbaDescDSRHs);
        if (b < Currency(0) && hs > Currency(0) && hs <= -b)
            b = -hs;
        else
            regraDias();
    } else if (ContaDias(C.wVerbaDescDSRHs, mes)) {
        Currency ds = l->fRefVerba(C.wVerbaDescDSRHs);
        if (b < Currency(0) && ds > Currency(0) && ds <= fCurrDiv(-b, h, Currency(0)))
            b = -(h * ds);
        else
            regraDias();
    }
    return b;
}

// Absences of one working day of an evaluated week, as days D or hours H.
void TCalculoPonto::pAvaliaSemana(const std::vector<TDataPonto*>& semana, Currency& d, Currency& h,
                                  bool soAntesDoPeriodo) {
    // Adds to d and h without clearing them, so the caller passes them at zero. Rest days,
    // holidays and days without items on the card do not count.
    int ini = DataInt(A.wDataInicial);
    for (TDataPonto* dd : semana) {
        if (DescansoOuFeriado(dd->wData) || dd->wCartaoPonto.empty()) continue;
        bool antes = DataInt(dd->wData) < ini;
        if (soAntesDoPeriodo && !antes) continue;
        // Before the period, absences may have been paid with overtime, so the balance is used in
        // place of the card. The previous period's list is tried as a whole, and only when it is
        // in debt is the day itself looked at. A debt of 3 on an 8-hour day adds 3 hours; 8 or
        // more adds one day.
        if (C.wDescFalHe && antes) {
            Currency wSaldoHE = fVerificaSaldoHE(A.wListaDatasMesAnt, false, dd->wData);
            if (wSaldoHE < Currency(0)) wSaldoHE = fVerificaSaldoHE(A.wListaDatasMesAnt, true, dd->wData);
            if (wSaldoHE < Currency(0)) {
                if (-wSaldoHE >= HorasQuadro(dd->wData))
                    d += Currency(1);
                else
                    h += -wSaldoHE;
            }
            continue;
        }
        std::string mes = AnoMes(dd->wData);
        for (const auto& v : dd->wCartaoPonto) {
            if (v.wVerba <= 0 || !Dados(v.wVerba, mes)->IsFaltaNJust) continue;
            // Weekly-rest hours go to the days total whatever their unit, while other items in
            // hours stay hours only if the hours item is itself counted in hours that month.
            if (v.wVerba == C.wVerbaDescDSRHs)
                d += v.wReferencia;
            else if (Dados(v.wVerba, mes)->TipoRef == rvpHora) {
                if (ContaHoras(C.wVerbaDescDSRHs, mes))
                    h += v.wReferencia;
                else
                    d += v.wReferencia;
            } else {
                d += v.wReferencia;
            }
        }
    }
}

// ====================================================================== the closing: weekly rest
// Walks the rest days lost through absences, in date order. Before each one, prDia sees the
// period's days after the last rest taken and before this one; then prDescanso gets the rest's
// date and its day (nullptr when the period has no such day) and answers whether the rest was
// taken, so that the next stretch starts after it.
template <class FDia, class FDescanso>
void TCalculoPonto::PercorreDiasAteDSRPerdidos(const TStringList& prPerdidos, FDia&& prDia, FDescanso&& prDescanso) {
    // With rests lost on the 10th and the 17th, prDia sees the days before the 10th and then the
    // 11th to the 16th. If the first was not taken, the next stretch starts over from the
    // beginning, so prDia may see the same days again and has to bear it.
    int anterior = -1;
    for (int i = 0; i < prPerdidos.Count(); ++i) {
        TDateTime l = DeChave(prPerdidos[i]);
        int li = DataInt(l);
        TDataPonto* dl = nullptr;
        for (auto& d : A.wListaDatas) {
            int di = DataInt(d->wData);
            if (di == li) {
                dl = d.get();
                break;
            }
            // Leaving early relies on wListaDatas being in date order.
            if (di > li) break;
            if (anterior >= 0 && di <= anterior) continue;
            prDia(d.get());
        }
        if (prDescanso(l, dl)) anterior = li;
    }
}

// A week's absences as weekly-rest days D and hours H; when the hours item counts days, any
// absence is one day.
void TCalculoPonto::pAvaliaSemanaDSR(const std::vector<TDataPonto*>& semana, Currency& d, Currency& h,
                                     bool soAntesDoPeriodo) {
    pAvaliaSemana(semana, d, h, soAntesDoPeriodo);
    // Hours are turned into a day so that the callers, which post hours only when there are no
    // days, take their branch for days: 0 days and 3 hours become 1 and 0.
    if (ContaDias(C.wVerbaDescDSRHs, FMesUltFalta) && (d > Currency(0) || h > Currency(0))) {
        d = Currency(1);
        h = Currency(0);
    }
}

// Posts weekly-rest hours on a rest day. Past a day's hours, where there is a days item, they
// become one day, or for an hourly employee what prHorista posts; without a days item the hours
// stay: dropping them would lose the discount.
template <class F>
void TCalculoPonto::pLancaHorasDSR(TDataPonto* prDia, Currency prHoras, F&& prHorista) {
    int dsr = C.wVerbaDescDSR, dsrHs = C.wVerbaDescDSRHs;
    // The amount is added first and the day's total tested, so posts on the same date count
    // together: with an 8-hour day, 5 and then 4 hours make 9 and become one day, while exactly 8
    // stay as hours. The item is cleared before prHorista runs, which can then post from zero.
    prDia->pSomaVerba(dsrHs, prHoras);
    if (prDia->fRefVerba(dsrHs) > HorasDiarias() && dsr > 0) {
        prDia->pZeraVerba(dsrHs);
        if (!wFun->Horista)
            prDia->pSomaVerba(dsr, Currency(1));
        else
            prHorista();
    }
}

// Weekly rest lost in the absence's own week.
void TCalculoPonto::pDSRSemanaDaFalta() {
    // Runs in a fixed order: rests lost by whole days, then the week cut by the period's start,
    // then the hours gathered up to each lost rest, and at the end the cleaning of ordinary days.
    // The cleaning must come last because the hours stage reads what those days carry.
    Currency hd = HorasDiarias();
    bool horista = wFun->Horista;
    int dsr = C.wVerbaDescDSR, dsrHs = C.wVerbaDescDSRHs;
    std::string w;
    if (dsr > 0) {
        // Each lost rest day takes one day; the days before it, back to the last one taken, lose the
        // one they carried.
        auto perdidos = A.fDomingosDescontados(false, &wListaDiasFaltas, &wListaDiasFaltaDSRAux, true);
        PercorreDiasAteDSRPerdidos(
            *perdidos, [&](TDataPonto* d) { d->pZeraVerba(dsr); },
            [&](TDateTime l, TDataPonto* dl) {
                // A lost rest without a day in the period is not taken, so the stretch before the
                // next one still begins after the last rest that was.
                if (!dl) return false;
                if (!horista)
                    dl->pSomaVerba(dsr, Currency(1));
                else
                    dl->pSomaVerba(dsrHs, ContaDias(dsrHs, AnoMes(l)) ? Currency(1) : hd);
                return true;
            });
        if (perdidos->Count() > 0) {
            // The month of the first lost rest is kept to choose the unit for the first week
            // below; it stays empty when none was lost.
            w = AnoMes(DeChave((*perdidos)[0]));
            for (auto& d : A.wListaDatas)
                if (!DescansoOuFeriado(d->wData)) d->pZeraVerba(dsr);
        }
    }
    if (dsrHs > 0) {
        // The first week, when the period starts inside one.
        int ini = DataInt(A.wDataInicial), fim = DataInt(A.wDataFinal);
        int dow = DayOfTheWeek(TDateTime(double(ini)));
        // DayOfTheWeek counts Monday as 1, so a period that starts on a Wednesday (3) has its
        // first Sunday 4 days later. A start on Monday has no split week to handle.
        int domingo = ini + (7 - dow);
        if (dow != 1 && domingo <= fim) {
            // The previous period's days first, completed from the period's.
            std::vector<TDataPonto*> semana;
            for (int x = domingo - 6; x <= domingo; ++x) {
                TDateTime dx = DT(x);
                TDataPonto* p = A.fFindDataPontoMesAnt(dx);
                if (!p) p = A.fFindDataPonto(dx);
                if (p) semana.push_back(p);
            }
            A.wDatasSemanaDSR = semana;
            Currency wDiasAuxDSR, wHorasAuxDSR;
            // Only absences before the period count here; those inside it are handled by the other
            // stages.
            pAvaliaSemanaDSR(semana, wDiasAuxDSR, wHorasAuxDSR, true);
            for (TDataPonto* p : semana)
                if (DataInt(p->wData) >= ini && !DescansoOuFeriado(p->wData)) {
                    A.wDSRDiasMesAtual += p->fRefVerba(dsr);
                    A.wDSRHorasMesAtual += p->fRefVerba(dsrHs);
                }
            TDataPonto* dom = A.fFindDataPonto(TDateTime(double(domingo)));
            if (dom) {
                if (wHorasAuxDSR > Currency(0) && wDiasAuxDSR == Currency(0)) {
                    pLancaHorasDSR(dom, wHorasAuxDSR, [&] {
                        // For an hourly employee at least a day's hours are posted, or 1 when the
                        // hours item counts days, and never less than the week's own hours.
                        Currency v = (!w.empty() && !ContaDias(dsrHs, w)) ? hd : Currency(1);
                        dom->pSomaVerba(dsrHs, std::max(v, wHorasAuxDSR));
                    });
                } else if (dsr > 0 && (wDiasAuxDSR > Currency(0) || wHorasAuxDSR > Currency(0))) {
                    Define(dom, dsr, Currency(1));
                }
            }
        }
        // The rest days of the weeks whose days carry weekly-rest hours take them.
        auto perdidos = A.fDomingosDescontados(true, nullptr, nullptr, false);
        Currency horas;
        PercorreDiasAteDSRPerdidos(
            *perdidos,
            [&](TDataPonto* d) {
                horas += d->fRefVerba(dsrHs);
                d->pZeraVerba(dsrHs);
            },
            [&](TDateTime l, TDataPonto* dl) {
                // Taken and cleared together, so that each rest answers only for the hours
                // gathered since the one before.
                Currency t = horas;
                horas = Currency(0);
                if (!dl) return true;
                std::string mesL = AnoMes(l);
                // For an hourly employee whose rest already holds a day's hours, the amount is set
                // to one day and the gathered hours are not added. A rest that already lost a day
                // takes no hours either.
                if (horista && !ContaDias(dsrHs, mesL) && dl->fRefVerba(dsrHs) >= hd) {
                    Define(dl, dsrHs, hd);
                } else if (dl->fRefVerba(dsr) == Currency(0)) {
                    pLancaHorasDSR(dl, t, [&] {
                        dl->pSomaVerba(dsr, ContaDias(dsr, mesL) ? Currency(1) : std::max(hd, t));
                    });
                }
                // When the hours item counts days, a single rest cannot lose more than one.
                if (ContaDias(dsrHs, mesL) && dl->fRefVerba(dsrHs) > Currency(1)) Define(dl, dsrHs, Currency(1));
                return true;
            });
    }
    // Weekly-rest discounts stay only on rest days.
    for (auto& d : A.wListaDatas)
        if (!DescansoOuFeriado(d->wData)) {
            d->pZeraVerba(dsr);
            d->pZeraVerba(dsrHs);
            d->pZeraVerba(C.wVerbaDescDSRPer);
        }
}

// Weekly rest lost in the following week: each rest day answers for the week before it.
void TCalculoPonto::pDSRSemanaSeguinte() {
    // Every rest or holiday of the period looks at the Monday-to-Sunday week before its own, so a
    // holiday and a Sunday in the same week both answer for the same absences.
    Currency hd = HorasDiarias();
    int dsr = C.wVerbaDescDSR, dsrHs = C.wVerbaDescDSRHs;
    TDateTime adm = wFun->DataAdmissao;
    std::vector<TDataPonto*> wRes = fDiasDescanso();
    for (TDataPonto* r : wRes) {
        int seg = Segunda(DataInt(r->wData)) - 7;
        int inicio = seg;
        // For an admission on Wednesday 13 March 2024, the rest on Sunday the 17th looks at the
        // 4th to the 10th and is skipped, while the one on the 24th looks at the week of the 11th,
        // counted from the 13th.
        if (adm.Val > 0 && YearOf(r->wData) == YearOf(adm)) {
            if (seg + 6 < Segunda(DataInt(adm))) continue;
            if (Segunda(DataInt(adm)) == seg) inicio = DataInt(adm);
        }
        std::vector<TDataPonto*> semana;
        for (TDataPonto* p : fSemanaAnterior(TDateTime(double(seg))))
            if (DataInt(p->wData) >= inicio) semana.push_back(p);
        A.wDatasSemanaDSR = semana;
        Currency wDiasAuxDSR, wHorasAuxDSR;
        pAvaliaSemanaDSR(semana, wDiasAuxDSR, wHorasAuxDSR, false);
        if (dsrHs > 0 && wHorasAuxDSR > Currency(0) && wDiasAuxDSR == Currency(0)) {
            pLancaHorasDSR(r, wHorasAuxDSR, [&] {
                Currency v = ContaDias(dsrHs, AnoMes(r->wData)) ? Currency(1) : hd;
                // Never more than a day's hours: with 8 a day and 9 lost, the hourly employee is
                // charged 8.
                v = std::min(std::max(v, wHorasAuxDSR), hd);
                r->pSomaVerba(dsrHs, v);
            });
        } else if (dsr > 0 && (wDiasAuxDSR > Currency(0) || wHorasAuxDSR > Currency(0))) {
            r->pSomaVerba(dsr, Currency(1));
        }
        // Summed before the cleaning below, which removes these items from ordinary days. A week
        // that begins in the month before adds only its days of the reference month.
        for (TDataPonto* p : semana)
            if (AnoMes(p->wData) == A.wAAAAMM) {
                A.wDSRDiasMesAtual += p->fRefVerba(dsr);
                A.wDSRHorasMesAtual += p->fRefVerba(dsrHs);
            }
    }
    for (auto& d : A.wListaDatas)
        if (!DescansoOuFeriado(d->wData)) {
            d->pZeraVerba(dsr);
            d->pZeraVerba(dsrHs);
        }
}

}  // namespace ondrel
