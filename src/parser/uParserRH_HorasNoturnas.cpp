// Night hours: the entry and exit times the employee's schedule gives each day of the calculation
// period (an intermittent contract's schedule, or the night time-table links of the employee),
// cut to the union's night window and summed per weekday, reduced by absences (or, for the
// proportional value, by absences, leaves, vacations and holidays) and turned into reduced night
// hours (one night hour is 52.5 minutes: the factor 1.142857).
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRH.h"
#include "parser/uParserRH_Interno.h"
#include "parser/uUtilPonto_Mirto.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

namespace ondrel {

namespace {

// Applied once, to the totals, after absences are taken off: 28 clock hours give 28 x 1.142857 =
// 31.999996, which rounds to 32.0000.
constexpr double kFatorNoturno = 1.142857;

// A column that is absent or null gives the zero date. Callers test Val against 0 to tell "no
// date" from a real one.
TDateTime DataCampo(TDAOFactory* d, const char* prCampo) {
    TField* f = d->FindField(prCampo);
    return f && !f->IsNull() ? DateOf(f->AsDateTime()) : TDateTime();
}

// A time column as a fraction of a day.
double HoraCampo(TDAOFactory* d, const char* prCampo) {
    // The whole part of the value is dropped, so a column that also carries a date compares
    // directly with the night window. An empty column gives 0, the same value as midnight.
    TField* f = d->FindField(prCampo);
    if (!f || f->IsNull()) return 0;
    const double v = f->AsDateTime().Val;
    return v - std::floor(v);
}

bool Verdadeiro(TField* f) { return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE"; }

// One row of the employee's night time table.
struct TLinhaHN {
    // DiaSemana is compared with DayOfWeek minus 1, so it runs from 0 to 6 and matches the indexes
    // of the weekday totals.
    TDateTime Vinculo;
    int DiaSemana = 0, CodQHH = 0, CodQHHS = 0, TipoEscala = 0;
    double Entrada = 0, Saida = 0;
    bool Alternadas = false;
};

// The spans of the period, one object per weekday and date.
class TSpans {
public:
    // Finds the object of the weekday and date, or creates it. FLista owns the object; the raw
    // pointer stays valid while the list grows, because the vector moves the unique_ptr and not
    // the object.
    TDSemRH* GetDSem(int prDiaSemana, TDateTime prData) {
        for (auto& d : FLista)
            if (d->FDiaSemana == prDiaSemana && d->FData == prData) return d.get();
        FLista.push_back(std::make_unique<TDSemRH>(prDiaSemana, prData));
        return FLista.back().get();
    }
    void Add(TDateTime prData, int prCodHora, double prEnt, double prSai) {
        GetDSem(DayOfWeek(prData) - 1, prData)->Add(prCodHora, TDateTime(prEnt), TDateTime(prSai));
    }
    std::vector<std::unique_ptr<TDSemRH>> FLista;
};

double Arred4(double v) { return Arredonda(v, 4).ToDouble(); }

}  // namespace

double TParserFormulaRH::HorasNoturnasIntervalo(double E, double S, double I, double F, double Fo,
                                                bool prZeroNoturno) {
    double N = 0;
    if (E >= I || (prZeroNoturno && E == 0 && I != 0)) {
        if (F != 0 && F <= S)
            N = F - E;
        else if (I > E && I < S)
            N = S - I;
        else
            N = S - E;
    } else if (I <= S) {
        // Entry before the window and exit at or after its start: counting begins at I. E 18:00, S
        // 23:30, I 22:00 and F 0 give 1:30.
        N = (F != 0 && F <= S) ? F - I : S - I;
    } else if (Fo > E) {
        // A span wholly before the window's start: only the part up to the window's end (in the
        // early morning) is night work.
        N = std::min(S, Fo) - E;
    }
    if (N == 0) return 0;
    // Read as a clock time: whole hours and minutes of the fractional part of the day.
    const double wFrac = std::fabs(N) - std::floor(std::fabs(N));
    // Rounding to whole minutes removes the noise of day fractions; the remainder by 1440 turns a
    // value rounded up to a full day into 0, so the hour stays below 24.
    int wMin = int(std::lround(wFrac * 1440.0)) % 1440;
    // HorasToValor receives hours and minutes as hh.mm: 90 minutes become 1 + 30/100 = 1.30.
    return HorasToValor(wMin / 60 + (wMin % 60) / 100.0, true);
}

// Saves the five monthly and weekly values and returns the one that prFormula names.
Currency TParserFormulaRH::fHorasNoturnas(const std::string& prFormula) {
    return CalculaHorasNoturnas(prFormula, false);
}

// Same calculation with the proportional flag, which changes the reductions, the treatment of a
// midnight entry and the names saved.
Currency TParserFormulaRH::fHorasNoturnasProp(const std::string& prFormula) {
    return CalculaHorasNoturnas(prFormula, true);
}

// Collects the spans of the period, sums their night part per weekday, counts the days behind each
// sum, then takes one average day off for each reduced date. Results go out through GravaMemo; the
// return value is only the one whose name matches prFormula, and 0 when none does.
Currency TParserFormulaRH::CalculaHorasNoturnas(const std::string& prFormula, bool prProporcional) {
    const bool wPorCol = EhConsultaAnualConfiguravel();
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // Saves the value under its name but returns it only if that name was asked for. This is why
    // callers can add up several results of Grava: the others contribute 0.
    auto Grava = [&](const char* prNome, double v) {
        const Currency c(v);
        GravaMemo(FReferencia, prNome, wPorCol, Variant(c));
        return SameText(prFormula, prNome) ? c : Currency();
    };
    // Early exits save zeros under the same names as a full run, so the memo has a value for each
    // of them.
    auto GravaZeros = [&] {
        Currency r;
        if (prProporcional) return Grava("HORASNOTURNASMESPROP", 0);
        for (const char* n : {"HORASNOTURNASMES2", "HORASNOTURNASSEMANA2", "HORASNOTURNASMES", "QTDHORASNOTURNASMES",
                              "HORASNOTURNASSEMANA"})
            r += Grava(n, 0);
        return r;
    };
    if (!FColCon || !FColCon->Active() || FColCon->Eof()) return GravaZeros();
    // The dataset is kept in a member and reused by later calls, so its cursor may stand anywhere;
    // every reader here begins with SearchKey.
    if (!FDAOQHDiasHN) FDAOQHDiasHN = FColCon->DAOQHDiasHN();

    const double I = FColCon->GetInicioHoraNoturna().Val, F = FColCon->GetFinalHoraNoturna().Val,
                 Fo = FColCon->GetFinalHoraNoturnaOrig().Val;

    // Calculation period: the closing period, cut by a termination and an admission in the month.
    FindEmpresa();
    const int c = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp()->GetFechaMesEmp() : 0;
    const TDateTime wPriMes = DateOf(FPriDiaRef->GetData()), wUltMes = DateOf(FUltDiaRef->GetData());
    TDateTime wIni = wPriMes, wFim = wUltMes;
    // A closing day of 1 to 28 exists in every month. Closing day 20 in March gives 21 February to
    // 20 March; 0 or anything above 28 leaves the reference month as it is.
    if (c >= 1 && c <= 28) {
        wFim = EncodeDate(FAnoCalc, FMesCalc, c);
        const TDateTime wMesAnt = IncMonth(wPriMes, -1);
        // The day after closing may not exist in the previous month: with closing day 28 and a
        // 28-day February there is no 29th, so the period starts at the first day of the reference
        // month.
        wIni = DaysInMonth(wMesAnt) < c + 1 ? wPriMes : EncodeDate(YearOf(wMesAnt), MonthOf(wMesAnt), c + 1);
    }
    // An intermittent contract takes its spans from its own schedule only: without its contract
    // row there is nothing to collect.
    const bool wIntermitente = FColCon->GetContratoIntermitente() && FColCon->DAOContratoInterm();
    if (wIntermitente && !FColCon->FindContrato()) return GravaZeros();
    TDAOFactory* ct = wIntermitente ? FColCon->DAOContratoInterm() : nullptr;
    if (ct) {
        // The service period replaces the closing period. An empty end date becomes zero, which
        // keeps the day loops below from running.
        wIni = DataCampo(ct, "BDDATAINISERVTI");
        wFim = std::min(DataCampo(ct, "BDDATAFIMSERVTI"), wUltMes);
    }
    // A termination can only shorten the period; an empty termination date is ignored by the test
    // r.Val > 0.
    if (FColCon->GetDemitidoNoMes()) {
        const TDateTime r = DateOf(FColCon->GetDataRescisao());
        if (r.Val > 0 && r < wFim) wFim = r;
    }
    // The admission moves the start only when it falls in the reference month and after the start
    // found so far.
    const TDateTime wAdm = DateOf(FColCon->GetDATAADMCOL());
    if (TDateTime_QEV::GetAnoMes(wAdm) == FReferencia && wAdm > wIni) wIni = wAdm;
    // Built after the last change to wFim, because the rotation and alternating day-off lists are
    // requested with this date.
    TDateTime_QEV wFimQEV(nullptr, wFim.Val);

    // The employee's night time-table rows, read once; the link in force on a day is the latest
    // link date on or before it (the earliest before them all).
    std::vector<TLinhaHN> wLinhas;
    std::vector<TDateTime> wVinculos;
    TDAOFactory* hn = FDAOQHDiasHN;
    // SearchKey places the cursor on the employee's rows and the loop leaves at the first row of
    // another key, so the rows of one employee must be adjacent.
    if (!ct && hn && hn->Active() && !hn->IsEmpty() &&
        hn->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) {
        for (; !hn->Eof() && hn->FN("BDCODEMP").AsInteger() == wEmp && hn->FN("BDCODCOL").AsInteger() == wCol;
             hn->Next()) {
            TLinhaHN l;
            l.Vinculo = DataCampo(hn, "BDDATACOL");
            l.DiaSemana = hn->FN("BDDIASEMQH").AsInteger();
            l.CodQHH = hn->FN("BDCODQHH").AsInteger();
            l.CodQHHS = hn->FN("BDCODQHHS").AsInteger();
            // The column may be absent from the dataset; 0 then stands for a link without
            // rotation.
            l.TipoEscala = hn->FindField("BDTIPOESCALA") ? hn->FN("BDTIPOESCALA").AsInteger() : 0;
            l.Alternadas = Verdadeiro(hn->FindField("BDFOLGASALTERNADAS"));
            l.Entrada = HoraCampo(hn, "BDQHHSENT");
            l.Saida = HoraCampo(hn, "BDQHHSSAI");
            wLinhas.push_back(l);
            if (std::find(wVinculos.begin(), wVinculos.end(), l.Vinculo) == wVinculos.end())
                wVinculos.push_back(l.Vinculo);
        }
        // VinculoDoDia keeps the last date that passes its test, so it needs ascending order.
        std::sort(wVinculos.begin(), wVinculos.end());
    }
    // VinculoDoDia reads front(), which requires at least one link date.
    if (!ct && wVinculos.empty()) return GravaZeros();
    auto VinculoDoDia = [&](TDateTime d) {
        // With links of 1 January and 15 March, 10 March gets the January link, 20 March the March
        // link, and a day before January the January link as well.
        TDateTime v = wVinculos.front();
        for (TDateTime x : wVinculos)
            if (x <= d) v = x;
        return v;
    };
    // Returns the first row of the link; its rotation type and alternation flag are taken for the
    // whole link. The pointer refers into wLinhas, which must not grow afterwards.
    auto LinhaDoVinculo = [&](TDateTime v) -> const TLinhaHN* {
        for (const TLinhaHN& l : wLinhas)
            if (l.Vinculo == v) return &l;
        return nullptr;
    };
    // The alternating days off and the rotation of the link in force.
    auto FolgaAlternada = [&](const TLinhaHN* l, TDateTime d) {
        // A null row, as for an intermittent contract, means no alternating day off. The search
        // below moves the cursor of hn, so this must not be called from a loop that walks hn; the
        // rows were copied to wLinhas beforehand.
        if (!l || !l->Alternadas) return false;
        // The list is built from the row of that link.
        if (!hn->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return false;
        while (!hn->Eof() && DataCampo(hn, "BDDATACOL") != l->Vinculo) hn->Next();
        TListasTrabalhoFolga* a = GetListaFolgasAlternadas(hn, &wFimQEV);
        return a && TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(a->FListaDiasFolgaAlternada,
                                                                        FormatDateTime("dd/mm/yyyy", d));
    };
    // Without a rotation list the day counts as not worked, so it yields neither spans nor counted
    // days.
    auto TrabalhadoEscala = [&](TDateTime d) {
        TListasTrabalhoFolga* e = fGetListaTrabalhoFolgaEscala(TDateTime_QEV::GetAnoMes(wPriMes), &wFimQEV, &wFimQEV);
        return e && fValidaDataListaDiasTrabalhadosFolgados(e->FListaDiasTrabalhadosEscala,
                                                            FormatDateTime("dd/mm/yyyy", d));
    };

    // 1. The spans.
    TSpans wSpans;
    if (ct) {
        TDAOFactory* q = FColCon->DAOContratoIntermQH();
        const int wContrato = FColCon->GetCodContrato();
        const TDateTime wIniServ = DataCampo(ct, "BDDATAINISERVTI"), wFimServ = DataCampo(ct, "BDDATAFIMSERVTI");
        const bool wFixo = ct->FN("BDTIPOHORARIOTI").AsInteger() != 0;
        // These two are compared with DayOfWeek itself (1 to 7), not with the 0 to 6 numbering of
        // the time-table rows.
        const int wDescanso = ct->FN("BDDIADESCANSO").AsInteger(), wCompensado = ct->FN("BDDIACOMPENSADO").AsInteger();
        if (q && q->Active() && !q->IsEmpty() &&
            q->SearchKey("BDCODEMP;BDCODCOL;BDCODCONTTI", {Variant(wEmp), Variant(wCol), Variant(wContrato)}))
            for (; !q->Eof() && q->FN("BDCODEMP").AsInteger() == wEmp && q->FN("BDCODCOL").AsInteger() == wCol &&
                   q->FN("BDCODCONTTI").AsInteger() == wContrato;
                 q->Next()) {
                if (q->FN("BDCODQHH").AsInteger() <= 0) continue;
                const TDateTime wData = DataCampo(q, "BDDATADTI");
                const double e = HoraCampo(q, "BDQHHSENT"), s = HoraCampo(q, "BDQHHSSAI");
                const int h = q->FN("BDCODQHHS").AsInteger();
                // A fixed schedule uses the rows without a date and repeats each on the days of
                // the service period; the other kind uses the dated rows, each on its own date.
                if (wFixo) {
                    if (wData.Val != 0) continue;
                    // The test on wIniServ stops an empty start date from running the loop from
                    // day zero.
                    for (TDateTime d = wIniServ; wIniServ.Val != 0 && d <= wFimServ; d = IncDay(d))
                        if (DayOfWeek(d) != wDescanso && DayOfWeek(d) != wCompensado) wSpans.Add(d, h, e, s);
                } else if (wData.Val != 0 && wData >= wIniServ && wData <= wFimServ) {
                    wSpans.Add(wData, h, e, s);
                }
            }
    } else {
        for (TDateTime d = wIni; d <= wFim; d = IncDay(d)) {
            const TDateTime v = VinculoDoDia(d);
            const TLinhaHN* l = LinhaDoVinculo(v);
            const int wDia = DayOfWeek(d) - 1;
            if (l && l->TipoEscala != 0) {
                // Under rotation the list decides which days are worked, and rows are matched by
                // link and weekday without the CodQHH test of the other branch.
                if (!TrabalhadoEscala(d)) continue;
                for (const TLinhaHN& x : wLinhas)
                    if (x.Vinculo == v && x.DiaSemana == wDia) wSpans.Add(d, x.CodQHHS, x.Entrada, x.Saida);
            } else {
                if (FolgaAlternada(l, d)) continue;
                for (const TLinhaHN& x : wLinhas)
                    if (x.Vinculo == v && x.CodQHH > 0 && x.DiaSemana == wDia)
                        wSpans.Add(d, x.CodQHHS, x.Entrada, x.Saida);
            }
        }
    }

    // 3. The night part of each span, summed per weekday.
    double wHoras[7] = {0, 0, 0, 0, 0, 0, 0};
    int wQtd[7] = {0, 0, 0, 0, 0, 0, 0};
    for (auto& o : wSpans.FLista) {
        o->Ordena();
        for (int i = 0; i < o->Count(); ++i) {
            const TItemDSemRH* it = o->GetItem(i);
            // Four Mondays of 7 night hours leave 28 in wHoras[1]. Each addition is rounded, so
            // sums stay at four decimals.
            wHoras[o->FDiaSemana] =
                Arred4(wHoras[o->FDiaSemana] +
                       HorasNoturnasIntervalo(it->FHoraIni.Val, it->FHoraFim.Val, I, F, Fo, !prProporcional));
        }
    }

    // 4. The days counted per weekday; rotation and alternation are those of the link in force.
    auto ConsideraDia = [&](TDateTime d) {
        if (ct) return true;
        const TLinhaHN* l = LinhaDoVinculo(VinculoDoDia(d));
        if (l && l->TipoEscala != 0) return TrabalhadoEscala(d);
        return !FolgaAlternada(l, d);
    };
    // Stays zero when the period is empty; the reduction loops test it and are then skipped.
    TDateTime wPrimeiro;
    for (TDateTime d = wIni; d <= wFim; d = IncDay(d)) {
        if (wPrimeiro.Val == 0) wPrimeiro = d;
        const int wDia = DayOfWeek(d) - 1;
        if (wHoras[wDia] > 0 && ConsideraDia(d)) ++wQtd[wDia];
    }
    // Takes an average day off and lowers the count with it, so the average holds: 28 hours over 4
    // Mondays become 21 over 3, then 14 over 2. With no hours or no days left nothing is taken,
    // which also avoids a division by zero.
    auto RetiraMedia = [&](int wDia) {
        if (wHoras[wDia] <= 0 || wQtd[wDia] <= 0) return;
        wHoras[wDia] = Arred4(wHoras[wDia] - Arred4(wHoras[wDia] / wQtd[wDia]));
        --wQtd[wDia];
    };
    // A whole-day absence entry of the date.
    auto FaltaDia = [&](TDateTime d) {
        bool wFalta = false;
        if (!FDAOFal || !FDAOFal->Active() || FDAOFal->IsEmpty() ||
            !FDAOFal->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
            return false;
        for (; !wFalta && !FDAOFal->Eof() && FDAOFal->FN("BDCODEMP").AsInteger() == wEmp &&
               FDAOFal->FN("BDCODCOL").AsInteger() == wCol;
             FDAOFal->Next())
            wFalta = DataCampo(FDAOFal, "BDDATAFAL") == d && FDAOFal->FN("BDTIPODESCFAL").AsInteger() == 0;
        return wFalta;
    };

    if (prProporcional) {
        TDateTime_QEV wDiaQEV(nullptr, wPrimeiro.Val);
        // The reasons are joined in one condition, so a date that is both a holiday and an absence
        // is reduced once.
        for (TDateTime d = wPrimeiro; wPrimeiro.Val != 0 && d <= wFim; d = IncDay(d)) {
            wDiaQEV.SetData(d.Val);
            const bool wFeriado = IsFeriado(d);
            const bool wSit = EstaEmSit(&wDiaQEV, false);
            const bool wFerias = EstaEmFerias(&wDiaQEV);
            const bool wFalta = IsFalta(d);
            const TLinhaHN* l = ct ? nullptr : LinhaDoVinculo(VinculoDoDia(d));
            if (l && l->TipoEscala != 0) {
                // Under rotation a holiday does not reduce the hours, and only days worked in the
                // rotation are considered.
                if (TrabalhadoEscala(d) && (wSit || wFerias || wFalta)) RetiraMedia(DayOfWeek(d) - 1);
            } else if ((wFeriado || wSit || wFerias || wFalta) && !FolgaAlternada(l, d)) {
                RetiraMedia(DayOfWeek(d) - 1);
            }
        }
        double wTotal = 0;
        for (double h : wHoras) wTotal += h;
        return Grava("HORASNOTURNASMESPROP", wTotal > 0 ? Arred4(wTotal * kFatorNoturno) : 0);
    }

    // 5. Absences take an average day of their weekday.
    for (TDateTime d = wPrimeiro; wPrimeiro.Val != 0 && d <= wFim; d = IncDay(d))
        if (FaltaDia(d)) RetiraMedia(DayOfWeek(d) - 1);

    // 6. Totals.
    double wMes = 0, wSemana = 0;
    for (int i = 0; i < 7; ++i) {
        wMes += wHoras[i];
        // The week is the sum of one average day per weekday: 28 hours over 4 Mondays add 7. The
        // count test avoids dividing by zero when absences used up the days.
        if (wHoras[i] > 0 && wQtd[i] > 0) wSemana = Arred4(wSemana + Arred4(wHoras[i] / wQtd[i]));
    }
    wMes = Arred4(wMes);
    Currency r;
    // The names ending in 2 hold clock hours; the others hold the same totals times the night
    // factor.
    r += Grava("HORASNOTURNASMES2", wMes);
    r += Grava("HORASNOTURNASSEMANA2", wSemana);
    r += Grava("HORASNOTURNASMES", Arred4(wMes * kFatorNoturno));
    r += Grava("QTDHORASNOTURNASMES", Arred4(wMes * kFatorNoturno));
    r += Grava("HORASNOTURNASSEMANA", Arred4(wSemana * kFatorNoturno));
    return r;
}

}  // namespace ondrel
