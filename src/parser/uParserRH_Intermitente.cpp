// Intermittent work: the hours and days an intermittent employee worked in the service period of
// the contract in force, from the contract's fixed daily schedule or its schedule per date, less
// absences (and, for the fixed schedule, leaves, medical certificates, rest and compensated days).
#include <vector>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"
#include "parser/uParserRH.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

namespace ondrel {

namespace {

// An absent or null column gives the zero date, which the code below reads as "no date".
TDateTime DataCampo(TDAOFactory* d, const char* prCampo) {
    TField* f = d->FindField(prCampo);
    return f && !f->IsNull() ? DateOf(f->AsDateTime()) : TDateTime();
}

// "HH:MM" of a schedule time column; empty when the column is empty.
std::string Hora5(TDAOFactory* d, const char* prCampo) {
    TField* f = d->FindField(prCampo);
    if (!f || f->IsNull()) return std::string();
    return f->AsString().substr(0, 5);
}

// Adds the row's entry and exit to the spans ("00:00" twice without an entry).
void AdicionaIntervalo(TDAOFactory* d, std::vector<std::string>& prHoras) {
    // Entry and exit go in as pairs, so the list keeps an even length. A row without an entry
    // still adds its pair, and its exit is ignored.
    const std::string e = Hora5(d, "BDQHHSENT");
    if (e.empty()) {
        prHoras.push_back("00:00");
        prHoras.push_back("00:00");
        return;
    }
    prHoras.push_back(e);
    prHoras.push_back(Hora5(d, "BDQHHSSAI"));
}

// The hours of a "h:mm" sum as decimal hours (minutes / 60 at four decimals); -1 when empty.
double HorasDaSoma(const std::vector<std::string>& prHoras) {
    // A sum of "7:20" gives 7 + 0.3333 = 7.3333. The -1 lets callers tell "no sum" from a sum of
    // zero hours.
    const std::string s = TTime_QEV::SomaHorasIntervalo(prHoras, false);
    const size_t p = s.find(':');
    if (Trim(s).empty() || p == std::string::npos) return -1;
    return StrToIntDef(s.substr(0, p), 0) + Arredonda(StrToIntDef(s.substr(p + 1), 0) / 60.0, 4).ToDouble();
}

}  // namespace

// Finds hours and days by one of two routes, the fixed schedule or the schedule per date, then
// subtracts the hour absences gathered on the way by Falta. Every path ends in Grava, so the memo
// is also written, with zeros, when there is no intermittent contract.
void TParserFormulaRH::CalculaHorasTrabIntermitente() {
    double wHoras = 0, wHorasFaltas = 0;
    int wDias = 0;
    const bool wPorCol = EhConsultaAnualConfiguravel();
    auto Grava = [&] {
        // Hour absences can exceed the hours worked; the saved value does not go below 0.
        if (wHoras < 0) wHoras = 0;
        GravaMemo(FReferencia, "horastrabintermitente", wPorCol, Variant(Arredonda(wHoras, 4)));
        GravaMemo(FReferencia, "horasnottrabintermitente", wPorCol, Variant(Currency()));
        GravaMemo(FReferencia, "diastrabintermitente", wPorCol, Variant(wDias));
    };
    // FindContrato comes last because it needs the checks before it, and the contract fields below
    // are read from the row it finds.
    if (!FColCon || !FColCon->Active() || FColCon->Eof() || !FColCon->GetContratoIntermitente() ||
        !FColCon->DAOContratoInterm() || !FColCon->FindContrato()) {
        Grava();
        return;
    }
    const int wEmp = GetCODEMP(), wCol = GetCODCOL(), wContrato = FColCon->GetCodContrato();
    TDAOFactory* c = FColCon->DAOContratoInterm();
    TDAOFactory* q = FColCon->DAOContratoIntermQH();
    const TDateTime wIni = DataCampo(c, "BDDATAINISERVTI"), wFim = DataCampo(c, "BDDATAFIMSERVTI");
    const bool wFixo = c->FN("BDTIPOHORARIOTI").AsInteger() != 0;
    const int wDescanso = c->FN("BDDIADESCANSO").AsInteger(), wCompensado = c->FN("BDDIACOMPENSADO").AsInteger();
    FindEmpresa();
    const bool wRefHor = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() && Emp()->GetRefHorEmp();

    // A whole-day absence marks the date as not worked; hour absences of the date add their hours.
    auto Falta = [&](TDateTime prData) {
        bool wDiaTodo = false;
        if (!FDAOFal || !FDAOFal->Active() || FDAOFal->IsEmpty() ||
            !FDAOFal->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
            return false;
        for (; !FDAOFal->Eof() && FDAOFal->FN("BDCODEMP").AsInteger() == wEmp &&
               FDAOFal->FN("BDCODCOL").AsInteger() == wCol;
             FDAOFal->Next()) {
            if (DataCampo(FDAOFal, "BDDATAFAL") != prData || FDAOFal->FN("BDTIPOFAL").AsInteger() != 0) continue;
            const int wDesc = FDAOFal->FN("BDTIPODESCFAL").AsInteger();
            if (wDesc == 0) {
                wDiaTodo = true;
                break;
            }
            if (wDesc == 1) {
                const double h = FDAOFal->FN("BDHORASFAL").AsFloat();
                // With wRefHor set, the recorded hours go through HorasToValor before they are
                // added; otherwise they are used as they stand.
                wHorasFaltas += wRefHor ? HorasToValor(h, true) : h;
            }
        }
        return wDiaTodo;
    };
    // The schedule rows of the contract, from the first.
    auto PercorreQH = [&](auto&& prFaz) {
        if (!q || !q->Active() || q->IsEmpty() ||
            !q->SearchKey("BDCODEMP;BDCODCOL;BDCODCONTTI", {Variant(wEmp), Variant(wCol), Variant(wContrato)}))
            return;
        for (; !q->Eof() && q->FN("BDCODEMP").AsInteger() == wEmp && q->FN("BDCODCOL").AsInteger() == wCol &&
               q->FN("BDCODCONTTI").AsInteger() == wContrato;
             q->Next())
            prFaz();
    };

    if (wFixo) {
        std::vector<std::string> wSpans;
        PercorreQH([&] {
            // Only rows without a date make up the daily schedule; their spans together form one
            // day.
            if (DataCampo(q, "BDDATADTI").Val == 0) AdicionaIntervalo(q, wSpans);
        });
        double wHorasDia = HorasDaSoma(wSpans);
        // Without a usable sum the daily hours of the contract row are used.
        if (wHorasDia < 0) wHorasDia = FColCon->GetHorasDiarias().ToDouble();
        // A leave or a medical certificate of the employee that covers the date.
        auto Afastado = [&](TDateTime d) {
            if (!FDAOSit || !FDAOSit->Active() || FDAOSit->IsEmpty() ||
                !FDAOSit->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
                return false;
            for (; !FDAOSit->Eof() && FDAOSit->FN("BDCODEMP").AsInteger() == wEmp &&
                   FDAOSit->FN("BDCODCOL").AsInteger() == wCol;
                 FDAOSit->Next()) {
                const TDateTime i = DataCampo(FDAOSit, "BDDATAINISIT"), f = DataCampo(FDAOSit, "BDDATAFIMSIT");
                // A leave without an end date is still running and covers every date from its
                // start.
                if (i.Val != 0 && i <= d && (f.Val == 0 || f >= d)) return true;
                const TDateTime ai = DataCampo(FDAOSit, "BDDATAINIATESTADOAUX"),
                                af = DataCampo(FDAOSit, "BDDATAFIMATESTADOAUX");
                // A certificate needs an end date: an empty one is zero and fails af >= d.
                if (ai.Val != 0 && ai <= d && af >= d) return true;
            }
            return false;
        };
        int wContados = 0;
        for (TDateTime d = wIni; wIni.Val != 0 && d <= wFim; d = IncDay(d)) {
            // Falta runs before the weekday tests, so hour absences on rest and compensated days
            // are gathered too; changing the order changes the result.
            if (Falta(d)) continue;
            const int wDia = DayOfWeek(d);
            if (wDia == wDescanso || wDia == wCompensado) continue;
            if (Afastado(d)) continue;
            ++wContados;
        }
        // 22 counted days of 7.3333 hours give 161.3326.
        wHoras = wContados * wHorasDia;
        wDias = wContados;
    } else {
        TDateTime wData;
        std::vector<std::string> wSpans;
        // Closes the date being gathered: adds its hours and one day unless it has a whole-day
        // absence or no sum. On the first call wData is zero, so nothing is added.
        auto Fecha = [&] {
            if (wData.Val != 0 && !Falta(wData)) {
                const double h = HorasDaSoma(wSpans);
                if (h >= 0) {
                    wHoras += h;
                    ++wDias;
                }
            }
            wSpans.clear();
        };
        PercorreQH([&] {
            const TDateTime d = DataCampo(q, "BDDATADTI");
            if (d.Val == 0 || d < wIni || d > wFim) return;
            // A change of date closes the previous one, so the rows of a date must be adjacent;
            // otherwise it would count as several days.
            if (d != wData) {
                Fecha();
                wData = d;
            }
            AdicionaIntervalo(q, wSpans);
        });
        // The last date has no later row to close it and would be lost without this call.
        Fecha();
    }
    // Subtracted once for both routes. Hour absences lower the hours but not wDias.
    wHoras -= wHorasFaltas;
    Grava();
}

}  // namespace ondrel
