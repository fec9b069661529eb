#pragma once
// The framework's numeric, date-difference and SQL-text helpers.
#include <string>

#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

// Whole days, months and years between two days (the time of day is left out; the order of the
// arguments does not matter), counted on the calendar: a month is complete when the same day of
// the month is reached (a day that the month lacks counts as its last day, so 31/01 to 28/02 is
// one month), a year when twelve months are. DaysBetween_QEV counts both ends when prInclusive.
int DaysBetween_QEV(TDateTime ANow, TDateTime AThen, bool prInclusive = false);
int MonthsBetween_QEV(TDateTime ANow, TDateTime AThen);
int YearsBetween_QEV(TDateTime ANow, TDateTime AThen);

// Rounding to prDecimais decimals (0 to 4), half away from zero ("commercial" rounding). A double
// is first read at 15 significant digits, so 1.005 rounds to 1.01 as written.
Currency ArredondaQEV(double prValor, int prDecimais);
Currency ArredondaQEV(Currency prValor, int prDecimais);
// Cut (towards zero) to prDecimais decimals, on the value as written (0.29 * 100 cuts to 29).
Currency CortaQEV(double prValor, int prDecimais);
Currency CortaQEV(Currency prValor, int prDecimais);

// Clock hours (h.mm: 7.30 is 7 h 30 min) as a whole number of minutes (450), and back: the
// form in which clock-hour totals are added without carrying minutes by hand. Minutes that are
// not whole are rounded half away from zero; the sign is kept.
Currency HorasToInteiro(Currency prHoras);
Currency InteiroToHoras(Currency prMinutos);

// prDividendo / prDivisor, or prPadrao when the divisor is 0.
double Divide(double prDividendo, double prDivisor, double prPadrao = 0);
Currency Divide(Currency prDividendo, Currency prDivisor, Currency prPadrao = Currency());

class TNumeric_QEV {
public:
    // The number as the database reads it: "." as decimal point, no grouping, no trailing zeros
    // ("1234.5", "-0.0001", "10").
    static std::string GetValorDB(Currency prValor);
    static std::string GetValorDB(double prValor);
    static std::string GetValorToStrBD(Currency prValor) { return GetValorDB(prValor); }
    static std::string GetValorToStrBD(double prValor) { return GetValorDB(prValor); }
    // prTipo 0: half away from zero; 1: up (away from zero) whenever a fraction remains;
    // 2: down (towards zero).
    static Currency GetArredondaAcimaAbaixo(double prValor, int prDecimais, int prTipo);
};
// Money text for the database, same rule as TNumeric_QEV.
class TCurrency_QEV {
public:
    static std::string GetValorDB(Currency prValor) { return TNumeric_QEV::GetValorDB(prValor); }
};

// Rewrites a company condition onto a qualified column: every whole-word, unqualified occurrence
// of prCampo (any case, outside quoted literals) becomes prNovoCampo.
std::string AnsiReplaceStrEmpresa(const std::string& prFiltro, const std::string& prCampo,
                                  const std::string& prNovoCampo);
// Rewrites a caller's condition onto the column of the query it joins (e.g. an employee filter
// onto "DEP.BDCODCOL"): like AnsiReplaceStrEmpresa, but a sub-select inside the condition (a
// bracket opened by SELECT, e.g. "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL ...)")
// names its own columns and is kept as it is, and so are texts in double quotes. Only the
// condition's own level is qualified.
std::string QualificaCampoExterno(const std::string& prFiltro, const std::string& prCampo,
                                  const std::string& prNovoCampo);
// Adds a condition to a where text: the first opens it with "where ", later ones are joined with
// " and ". A blank condition adds nothing.
void AddCondWhere(std::string& prWhere, const std::string& prCondicao);
// A text argument for SQL: quoted (apostrophes doubled), or the word null when it is blank.
std::string StrNull(const std::string& prTexto);
// Every occurrence of prDe replaced by prPara (case matters).
std::string StrTran(const std::string& prTexto, const std::string& prDe, const std::string& prPara);

template <class T>
T iif(bool prCondicao, const T& prVerdadeiro, const T& prFalso) {
    return prCondicao ? prVerdadeiro : prFalso;
}
inline std::string iif(bool prCondicao, const char* prVerdadeiro, const char* prFalso) {
    return prCondicao ? prVerdadeiro : prFalso;
}
template <class T>
T fIf(bool prCondicao, const T& prVerdadeiro, const T& prFalso) {
    return prCondicao ? prVerdadeiro : prFalso;
}
inline std::string fIf(bool prCondicao, const char* prVerdadeiro, const char* prFalso) {
    return prCondicao ? prVerdadeiro : prFalso;
}

}  // namespace ondrel
