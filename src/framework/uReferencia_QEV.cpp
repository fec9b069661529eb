/*
 * Keeps a competence month as one int, year * 100 + month, with 0 for empty. Both setters validate
 * before storing, so a rejected value leaves the earlier month in place. The text getters format
 * the first or last day that TDateTime_QEV computes, and the integer getters collect the digits of
 * that text.
 */
#include "framework/uReferencia_QEV.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// Accepts 0, or a month of 1 to 12 with a year of at least 1: 202413 fails on month 13, and 12
// fails for being below 100.
void CheckRef(int prRef) {
    int m = prRef % 100;
    if (prRef != 0 && (prRef < 100 || m < 1 || m > 12))
        throw EConvertError("Competência inválida: " + std::to_string(prRef));
}
}  // namespace

TReferencia_QEV::TReferencia_QEV(TComponent* AOwner, int prReferencia) : TComponent(AOwner) {
    SetReferencia(prReferencia);
}

void TReferencia_QEV::SetReferencia(int prReferencia) {
    CheckRef(prReferencia);
    FReferencia = prReferencia;
}

void TReferencia_QEV::SetReferencia(const std::string& prReferencia) {
    std::string t = Trim(prReferencia);
    if (t.empty()) {
        FReferencia = 0;
        return;
    }
    // Texts that match no form leave -1 here, so the check at the end raises for them too.
    int y = -1, m = -1;
    size_t bar = t.find('/');
    if (bar != std::string::npos) {
        std::string a = t.substr(0, bar), b = t.substr(bar + 1);
        if (IsDigitStr(a) && IsDigitStr(b)) {
            // The four-digit side is the year: "3/2024" and "2024/3" both give 202403, while
            // "03/24" matches neither branch.
            if (a.size() == 4 && b.size() <= 2) {
                y = std::stoi(a);
                m = std::stoi(b);
            } else if (a.size() <= 2 && b.size() == 4) {
                m = std::stoi(a);
                y = std::stoi(b);
            }
        }
    } else if (t.size() == 6 && IsDigitStr(t)) {
        int head = std::stoi(t.substr(0, 2));
        // yyyymm, unless the text starts with a month and ends with a plausible year (mmyyyy)
        int asYM_m = std::stoi(t.substr(4, 2));
        // "202403" starts with 20, no month, so it is read as yyyymm. When both readings fit,
        // mmyyyy wins: "101112" becomes month 10 of year 1112.
        if (asYM_m >= 1 && asYM_m <= 12 && !(head >= 1 && head <= 12)) {
            y = std::stoi(t.substr(0, 4));
            m = asYM_m;
        } else if (head >= 1 && head <= 12) {
            m = head;
            y = std::stoi(t.substr(2, 4));
        }
    }
    if (y < 1 || m < 1 || m > 12) throw EConvertError("'" + prReferencia + "' não é uma competência válida");
    FReferencia = y * 100 + m;
}

void TReferencia_QEV::IncMes(int prMeses) {
    // An empty competence stays empty, as there is no month to count from.
    if (FReferencia != 0) FReferencia = TDateTime_QEV::GetAddMesRef(FReferencia, prMeses);
}

void TReferencia_QEV::DecMes(int prMeses) { IncMes(-prMeses); }

TDateTime TReferencia_QEV::GetPriDiaToDate() const { return TDateTime_QEV::GetDataPrimeiroDia(nullptr, FReferencia); }
TDateTime TReferencia_QEV::GetUltDiaToDate() const { return TDateTime_QEV::GetDataUltimoDia(nullptr, FReferencia); }

std::string TReferencia_QEV::GetPriDiaToStr(TTypeFormatoData prFormato) const {
    return FormataData(GetPriDiaToDate(), prFormato);
}

std::string TReferencia_QEV::GetUltDiaToStr(TTypeFormatoData prFormato) const {
    return FormataData(GetUltDiaToDate(), prFormato);
}

namespace {
// Joins the digits in order and skips the rest, so "29/02/2024" gives 29022024 and leading zeros
// vanish.
int DigitsToInt(const std::string& s) {
    int v = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}
}  // namespace

int TReferencia_QEV::GetUltDiaToInt(TTypeFormatoData prFormato) const { return DigitsToInt(GetUltDiaToStr(prFormato)); }

std::string TReferencia_QEV::GetParseToStr(TTypeFormatoData prFormato) const {
    return FormataData(GetPriDiaToDate(), prFormato);
}

int TReferencia_QEV::GetParseToInt(TTypeFormatoData prFormato) const { return DigitsToInt(GetParseToStr(prFormato)); }

}  // namespace ondrel
