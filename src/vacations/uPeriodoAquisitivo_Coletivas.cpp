// Acquisition-period engine: collective vacations - less than twelve months of service, the
// closing type of the period, single and split vacations, the enjoyment dates laid out over the
// holidays, and whether a collective vacation may be calculated.
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRH.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uKRH_EMP_TFERIAS_COLETIVASDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"
#include "vacations/uPeriodoAquisitivo_Interno.h"

namespace ondrel {

using namespace peraqui;

// Y is the last day of the first year of service. In Y's own month a start before Y is measured
// from Y's day one month back, and counts as under a year only if fewer than fifteen days have
// run. Admission on 20/03 puts Y on 19/03: in a common year a start on 05/03 is 14 days after
// 19/02 and gives true, while 06/03 is 15 and gives false.
bool TPeriodoAquisitivo::Menos12Meses(TDateTime prAdmissao, TDateTime prDataInicial) {
    TDateTime Y = IncDay(IncYear(prAdmissao, 1), -1);
    const double wIni = Dia(prDataInicial);
    if (AnoMes(prDataInicial) != AnoMes(Y)) return wIni < Dia(Y);
    if (wIni >= Dia(Y)) return false;
    while (Dia(Y) > wIni) Y = IncMonth(Y, -1);
    return wIni - Dia(Y) < 15;
}

TTipoEncerramentoPerAqui TPeriodoAquisitivo::GetTipoEncerramentoFeriasColetivas(const std::string& prCampo) {
    if (!FDAOEMP || !FDAOEMP->Active() || FDAOEMP->IsEmpty()) return tepNaoEncerra;
    TField* f = FDAOEMP->FindField(prCampo);
    // The stored code is one-based: 3 gives enum value 2, and a missing or null field gives value
    // 0. Codes outside 1 to 5 end as tepNaoEncerra.
    const int v = f && !f->IsNull() ? f->AsInteger() - 1 : 0;
    return v < 0 || v > 4 ? tepNaoEncerra : TTipoEncerramentoPerAqui(v);
}

TTipoEncerramentoPerAqui TPeriodoAquisitivo::GetTipoEncerramentoColetivasInf() {
    // Kept in the member because GetListaPerAquisFerColetivas calls this for its effect and reads
    // FTipoEncerraInf later.
    return FTipoEncerraInf = GetTipoEncerramentoFeriasColetivas("BDTIPCALCFERCOLINF");
}

TTipoEncerramentoPerAqui TPeriodoAquisitivo::GetTipoEncerramentoColetivasSup() {
    return FTipoEncerraSup = GetTipoEncerramentoFeriasColetivas("BDTIPCALCFERCOLSUP");
}

void TPeriodoAquisitivo::SetaDadosParaCalculoFeriasUnico(TPerAqui& P, TDateTime prDataInicial, bool prEncerra, int prK,
                                                         Currency prDiasAbono, Currency prDiasLicenca,
                                                         Currency prDiasFerias) {
    P.DiasFerias_Dado = prDiasFerias;
    P.DiasAbono_Dado = prDiasAbono;
    P.DiasLicenca = prDiasLicenca;
    P.SetDataIniGozo(prDataInicial);
    P.SetDataFinal();
    // The licence days move the end on by whole days, a half going to the even number.
    P.SetDataFimGozo(P.DataFimGozo().Val + double(Round(prDiasLicenca)));
    if (!prEncerra) return;
    // A closed period ends on the day before the vacation starts; an end that is already earlier
    // stays as it is.
    if (Dia(P.PerAquiFim()) > Dia(P.DataIniGozo())) P.SetPerAquiFim(Dia(P.DataIniGozo()) - 1);
    if (prK == 1 || prK == 2) P.SaldoFinalColetivas = Currency();
    // Type 3 carries the rest forward: a right to 25 days with 15 given leaves 10.
    if (prK == 3) P.SaldoFinalColetivas = P.DiasDireitoFerPeriodo - P.DiasFerias_Dado;
}

TListPerAqui* TPeriodoAquisitivo::GetListaPerAquisFerColetivas(int prEmp, int prCol, TDateTime prDataInicial,
                                                               int prDias, bool prColetivas, int prDiasAbono,
                                                               bool prAjustaPer) {
    // The list belongs to this object and is refilled by each call, so the returned pointer must
    // not be deleted, and its periods last only until the next call.
    TListPerAqui* L = FListaPerAquis.get();
    // 1.
    L->Clear();
    SetColetivas(prColetivas);
    PosicionaDadosColaborador(prEmp, prCol);
    // Needs the employee positioned by the line above; with no employee row the service counts as
    // twelve months or more, and no closing type is chosen.
    FMenos12Meses = FDAOCol && !FDAOCol->Eof() ? Menos12Meses(FDAOCol->GetDATAADMCOL(), prDataInicial) : false;
    GetTipoEncerramentoColetivasInf();
    GetTipoEncerramentoColetivasSup();
    // 2.
    GetListaPerAquis(prEmp, prCol, prDataInicial, true, false, false);
    if (prColetivas) prDiasAbono = 0;
    while (L->Count() > 1) L->Delete(0);
    if (L->Count() == 0) return L;
    TPerAqui* P = L->GetLastPerAquis();
    const Currency D = P->DiasDireitoFerPeriodo;
    const Currency wDias(prDias), wAbono(prDiasAbono);
    // Closing type of the period.
    int K = 0;
    if (prColetivas && FMenos12Meses) {
        // Too few days use the lower type, enough days the upper one. When the upper type is by
        // balance, at least ten days must be left over: a right to 25 against 15 asked gives 3,
        // while 22.5 leaves 7.5 and gives 2, which grants the whole right.
        if (D < wDias) K = FTipoEncerraInf;
        else if (FTipoEncerraSup != tepEncerraPorSaldo) K = FTipoEncerraSup;
        else K = D - wDias >= Currency(10) ? 3 : 2;
    }
    // 3.-4.
    if (K == 1) {
        SetaDadosParaCalculoFeriasUnico(*P, prDataInicial, true, K, wAbono, wDias - D, D);
    } else if (K == 2) {
        SetaDadosParaCalculoFeriasUnico(*P, prDataInicial, true, K, wAbono, Currency(), D);
    } else if (K == 3) {
        SetaDadosParaCalculoFeriasUnico(*P, prDataInicial, true, K, wAbono, Currency(), wDias);
    } else {
        // S is the right counted to the end of the period, and R what is left of the ten allowance
        // days. Both must cover the request for it to fit in one period.
        const Currency S(P->FDiasDireitoFerPeriodoAteFim_Int);
        const Currency R = Currency(10) - P->DiasAbonosJaPagos;
        if (S >= wDias + wAbono && R >= wAbono) {
            SetaDadosParaCalculoFeriasUnico(*P, prDataInicial, false, K, wAbono, Currency(), wDias);
        } else {
            // 5. Split over the current and the next period.
            if (prDiasAbono == 0) {
                P->DiasFerias_Dado = S;
                P->DiasAbono_Dado = Currency();
                P->SetDataIniGozo(prDataInicial);
            } else {
                P->DiasAbono_Dado = std::min(wAbono, R);
                if (prDias > 0) {
                    // Allowance days come out of the same right. With S = 25, 20 days asked and 10
                    // of allowance, this period gives 15 days and 10 of allowance, and the next
                    // one the missing 5.
                    P->DiasFerias_Dado = S - P->DiasAbono_Dado;
                    P->SetDataIniGozo(prDataInicial);
                } else {
                    P->DiasFerias_Dado = Currency();
                    P->SetDataIniGozo(0.0);
                }
            }
            if (P->DataIniGozo().Val != 0) P->SetDataFinal();
            // The second part starts the day after the first, or after the period end when the
            // first part has no enjoyment dates.
            const TDateTime Q = IncDay(P->DataFimGozo().Val != 0 ? P->DataFimGozo() : P->PerAquiFim(), 1);
            auto n = NovoPeriodo(IncDay(P->PerAquiFim(), 1), 1);
            TPerAqui* N = n.get();
            AdicionaPeriodo(std::move(n), Q);
            SetDiasDireitoFerias(*N, Q, L, FConfigPerAqu->DesconsiderarFaltas);
            // A next period lost through leave is replaced by one starting the day after that
            // leave. An open leave has an empty loss date and stops the loop, and twenty attempts
            // bound it. N must be renewed each time, since DeleteLast removes the period it
            // pointed to.
            for (int i = 0; i < 20 && N->SituacaoFerias() == tsfPerdaPeriodo && !N->FDataSitPerdaPeriodo.empty(); ++i) {
                const TDateTime wIni = IncDay(LeData(N->FDataSitPerdaPeriodo, DDMMYYYY_SEP), 1);
                L->DeleteLast();
                auto m = NovoPeriodo(wIni, 1);
                N = m.get();
                AdicionaPeriodo(std::move(m), Q);
                SetDiasDireitoFerias(*N, Q, L, FConfigPerAqu->DesconsiderarFaltas);
            }
            P = L->Items(0);
            N->DiasFerias_Dado = wDias - P->DiasFerias_Dado;
            N->DiasAbono_Dado = wAbono > P->DiasAbono_Dado ? wAbono - P->DiasAbono_Dado : Currency();
            N->SetDataIniGozo(Q);
            N->SetDataFinal();
        }
    }
    // 6. Enjoyment dates one after the other, over the holidays.
    bool wPrimeiro = true;
    TDateTime wFimAnterior;
    for (int i = 0; i < L->Count(); ++i) {
        TPerAqui* p = L->Items(i);
        if (p->DiasFerias_Dado <= Currency(0)) continue;
        if (!wPrimeiro) {
            TDateTime wFim = wFimAnterior;
            // Without prAjustaPer the holidays move only the next start: wFim is a copy, and the
            // end stored in the previous period stays unextended.
            if (!prAjustaPer) AjustePeriodoFeriSind(L->Items(i - 1)->DataIniGozo(), wFim, true);
            p->SetDataIniGozo(IncDay(wFim, 1));
        }
        const int wDiasGozo =
            int(Trunc(TNumeric_QEV::GetArredondaAcimaAbaixo((p->DiasFerias_Dado + p->DiasLicenca).ToDouble(), 0, 1)));
        // The first day counts, so 20 days from the 10th end on the 29th. This end replaces the
        // one set earlier.
        TDateTime wFim = Dia(p->DataIniGozo()) + wDiasGozo - 1;
        if (prAjustaPer) AjustePeriodoFeriSind(p->DataIniGozo(), wFim, true);
        p->SetDataFimGozo(wFim);
        wFimAnterior = wFim;
        wPrimeiro = false;
    }
    return L;
}

// An empty text means the calculation may go on, also when the employee has no vacation rows;
// otherwise the text is the reason for refusal.
std::string TPeriodoAquisitivo::PodeCalcularFeraisColetivas(int prEmp, int prCol, TDateTime prDataInicial) {
    const double wData = Dia(prDataInicial);
    if (!FDAOFerias->Active() || FDAOFerias->IsEmpty() || !FDAOFerias->SearchCol(prEmp, prCol)) return "";
    struct TLinha {
        TDateTime Ini, GozoIni;
        int Cod, Recibo;
        bool Coletivas;
    };
    std::vector<TLinha> wLinhas;
    for (; !FDAOFerias->Eof() && FDAOFerias->FN("BDCODEMP").AsInteger() == prEmp &&
           FDAOFerias->FN("BDCODCOL").AsInteger() == prCol;
         FDAOFerias->Next()) {
        TField* fc = FDAOFerias->FindField("BDCOLETIVASFE");
        bool wColet = false;
        try {
            // A flag that can't be read as a boolean makes the row an individual vacation.
            wColet = fc && !fc->IsNull() && fc->AsBoolean();
        } catch (const Exception&) {
            wColet = false;
        }
        TField* fr = FDAOFerias->FindField("BDQTDGOZORECIBOFE");
        wLinhas.push_back({FDAOFerias->FN("BDINIPERAQUISFE").AsDateTime(), FDAOFerias->FN("BDINIPERGOZOFE").AsDateTime(),
                           FDAOFerias->FN("BDCODFE").AsInteger(), fr && !fr->IsNull() ? fr->AsInteger() : 0, wColet});
    }
    for (const TLinha& l : wLinhas) {
        if (Dia(l.GozoIni) <= wData) {
            if (Dia(l.GozoIni) == wData && !l.Coletivas) return "Colaborador possui férias individual calculada para esta data!";
            if (Dia(l.GozoIni) == wData && l.Recibo > 0) return "Colaborador possui separação do período de gozo por afastamento!";
            continue;
        }
        if (l.Coletivas) {
            FDAOFeriasColet->Select_PeriodoAquisitivo(prEmp, prCol, l.Ini, l.Cod);
            // A later collective row is accepted when its collective record starts on the asked
            // date, and this ends the whole check.
            if (!FDAOFeriasColet->Eof() && Dia(FDAOFeriasColet->GetINIFER()) == wData) return "";
        }
        return "Colaborador possui férias calculadas com data posterior!";
    }
    return "";
}

}  // namespace ondrel
