#pragma once
// Helpers shared by the units of the acquisition-period engine (not for use outside this folder).
#include <cmath>
#include <string>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel::peraqui {

// The whole day of a date value (a date value may carry half a day).
inline double Dia(TDateTime d) { return std::floor(d.Val); }
// Inclusive day count |b - a| + 1.
inline int DiasIncl(TDateTime a, TDateTime b) { return int(std::llabs((long long)(Dia(b) - Dia(a)))) + 1; }
// Whole days of a difference of date values, rounded half away from zero.
inline int DiasArred(double prDias) { return int(std::llround(prDias)); }
inline int AnoMes(TDateTime d) { return d.Val == 0 ? 0 : YearOf(d) * 100 + MonthOf(d); }
inline TDateTime PrimeiroDia(int prRef) { return EncodeDate(prRef / 100, prRef % 100, 1); }
inline TDateTime UltimoDia(int prRef) {
    return EncodeDate(prRef / 100, prRef % 100, DaysInAMonth(prRef / 100, prRef % 100));
}
inline TDateTime UltimoDiaMes(TDateTime d) { return UltimoDia(AnoMes(d)); }
// A year less one day after a start.
inline TDateTime FimPeriodo(TDateTime prIni) { return IncDay(IncYear(prIni, 1), -1); }
inline std::string DMA(TDateTime d) { return FormataData(d, DDMMYYYY_SEP); }
// Rounded up to a whole day: the value rounded to whole days, plus one when it exceeds that.
inline int Teto(Currency v) {
    int64_t r = Round(v);
    if (v > Currency(r)) ++r;
    return int(r);
}

}  // namespace ondrel::peraqui
