/*
 * Holds calendar differences, decimal rounding, SQL text rewriting and clock-hour conversion, as
 * free functions that keep no state between calls. Differences first put the two days in order and
 * then count. Rounding works on 128-bit integers: both the double and the Currency paths meet in
 * Divide128, which applies the mode, and in DeRaw, which checks the range. The two field rewriters
 * share one scanner, TrocaCampo, and differ just in whether sub-selects and double-quoted texts
 * are skipped.
 */
#include "framework/uFuncoes_QEV.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "framework/SysUtils.h"

namespace ondrel {

// ============================================================== date differences
namespace {
// Earlier and later day of the two, without the time of day.
void Ordena(TDateTime A, TDateTime B, TDateTime& Ini, TDateTime& Fim) {
    // The whole part of the value is the day and the fraction is the time, so truncating keeps an
    // hour difference from affecting the counts or the order.
    double a = std::trunc(A.Val), b = std::trunc(B.Val);
    Ini = a < b ? a : b;
    Fim = a < b ? b : a;
}

// Whole months from Ini to Fim: the month is complete when IncMonth reaches a day not after Fim.
int MesesCompletos(TDateTime Ini, TDateTime Fim) {
    int yi = YearOf(Ini), mi = MonthOf(Ini), yf = YearOf(Fim), mf = MonthOf(Fim);
    int n = (yf * 12 + mf) - (yi * 12 + mi);
    // The calendar difference counts a month that may still be incomplete. From 15/01 to 14/03 it
    // gives 2, but two months on is 15/03, after the end, so the result is 1. Ini must not be
    // later than Fim, which Ordena ensures.
    if (n > 0 && IncMonth(Ini, n).Val > Fim.Val) --n;
    return n;
}
}  // namespace

int DaysBetween_QEV(TDateTime ANow, TDateTime AThen, bool prInclusive) {
    TDateTime ini, fim;
    Ordena(ANow, AThen, ini, fim);
    // The same day twice gives 0, or 1 when both ends count.
    return int(fim.Val - ini.Val) + (prInclusive ? 1 : 0);
}

int MonthsBetween_QEV(TDateTime ANow, TDateTime AThen) {
    TDateTime ini, fim;
    Ordena(ANow, AThen, ini, fim);
    return MesesCompletos(ini, fim);
}

int YearsBetween_QEV(TDateTime ANow, TDateTime AThen) {
    TDateTime ini, fim;
    Ordena(ANow, AThen, ini, fim);
    return MesesCompletos(ini, fim) / 12;
}

// ============================================================== rounding
namespace {

enum TModo { mArredonda, mCorta, mAcima };

__int128 Pot10(int e) {
    __int128 r = 1;
    for (int i = 0; i < e; ++i) r *= 10;
    return r;
}

// Quotient num/den brought to a whole number by the mode (den > 0).
__int128 Divide128(__int128 num, __int128 den, TModo modo) {
    // Integer division truncates towards zero and the remainder takes the sign of num, so q is
    // already the cut value and the other modes can only move it one step away from zero. For -25
    // / 10, q is -2 and r is -5; twice 5 reaches 10, so rounding gives -3.
    __int128 q = num / den, r = num % den;
    if (r == 0) return q;
    const int sinal = num < 0 ? -1 : 1;
    __int128 ar = r < 0 ? -r : r;
    switch (modo) {
        case mCorta: return q;
        case mAcima: return q + sinal;
        default: return 2 * ar >= den ? q + sinal : q;
    }
}

Currency DeRaw(__int128 raw) {
    // The check must come before the cast to 64 bits, which would otherwise silently yield a
    // different amount.
    if (raw > INT64_MAX || raw < INT64_MIN) throw EConvertError("Valor fora da faixa permitida para moeda");
    return Currency::FromRaw(int64_t(raw));
}

// The double as written with 15 significant digits, brought to prDecimais decimals.
Currency ArredondaDouble(double v, int prDecimais, TModo modo) {
    // Infinity and NaN have no exponent in their text form, so the parsing below could not read
    // them.
    if (!std::isfinite(v)) throw EConvertError("Valor inválido para arredondamento");
    if (prDecimais < 0) prDecimais = 0;
    if (prDecimais > 4) prDecimais = 4;
    if (v == 0) return Currency();
    char buf[64];
    // Fourteen digits after the point plus the one before it make 15 significant digits. This
    // drops the binary noise of the double: 1.005 is stored slightly below that value but is
    // written as 1.00500000000000e+00, so the tie is seen as a tie.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);   // [-]d.dddddddddddddde[+-]xx
    size_t e = s.find('e');
    int exp10 = std::atoi(s.c_str() + e + 1);
    bool neg = s[0] == '-';
    __int128 mant = 0;
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') mant = mant * 10 + (s[i] - '0');
    if (neg) mant = -mant;
    // value = mant × 10^(exp10 - 14); wanted: units of 10^-prDecimais
    int shift = exp10 - 14 + prDecimais;
    __int128 unidades;
    if (shift >= 0) {
        if (shift > 20) throw EConvertError("Valor fora da faixa permitida para moeda");
        unidades = mant * Pot10(shift);
    } else if (shift < -30) {
        // The mantissa has 15 digits and the divisor would be at least 10^31, so the value is far
        // below half a unit: it becomes 0, or one whole unit away from zero when rounding up.
        // Returning early also avoids a power of ten too large for 128 bits.
        unidades = modo == mAcima ? (neg ? -1 : 1) : 0;
    } else {
        // 1.005 at 2 decimals: the mantissa is 100500000000000 and shift is -12, so the quotient
        // is 100.5 and rounds to 101 units. The last line scales it by 100 to the raw value 10100,
        // which is 1.01.
        unidades = Divide128(mant, Pot10(-shift), modo);
    }
    return DeRaw(unidades * Pot10(4 - prDecimais));
}

Currency ArredondaCurrency(Currency v, int prDecimais, TModo modo) {
    // Currency carries four decimals, so there is nothing to round from there on.
    if (prDecimais >= 4) return v;
    if (prDecimais < 0) prDecimais = 0;
    __int128 unit = Pot10(4 - prDecimais);
    // Dividing by the unit and multiplying back clears the lower digits: 1.2345 at 2 decimals has
    // raw 12345 and unit 100, giving 123 and then 12300, which is 1.23.
    return DeRaw(Divide128(v.Raw(), unit, modo) * unit);
}

}  // namespace

Currency ArredondaQEV(double prValor, int prDecimais) { return ArredondaDouble(prValor, prDecimais, mArredonda); }
Currency ArredondaQEV(Currency prValor, int prDecimais) { return ArredondaCurrency(prValor, prDecimais, mArredonda); }
Currency CortaQEV(double prValor, int prDecimais) { return ArredondaDouble(prValor, prDecimais, mCorta); }
Currency CortaQEV(Currency prValor, int prDecimais) { return ArredondaCurrency(prValor, prDecimais, mCorta); }

double Divide(double prDividendo, double prDivisor, double prPadrao) {
    // The fallback applies to a divisor of exactly 0; a tiny one still divides and may give a huge
    // result.
    return prDivisor == 0 ? prPadrao : prDividendo / prDivisor;
}

Currency Divide(Currency prDividendo, Currency prDivisor, Currency prPadrao) {
    return prDivisor == Currency() ? prPadrao : prDividendo / prDivisor;
}

std::string TNumeric_QEV::GetValorDB(Currency prValor) { return CurrToStrDot(prValor); }
std::string TNumeric_QEV::GetValorDB(double prValor) { return FloatToStrDot(prValor); }

Currency TNumeric_QEV::GetArredondaAcimaAbaixo(double prValor, int prDecimais, int prTipo) {
    switch (prTipo) {
        case 1: return ArredondaDouble(prValor, prDecimais, mAcima);
        case 2: return ArredondaDouble(prValor, prDecimais, mCorta);
        default: return ArredondaDouble(prValor, prDecimais, mArredonda);
    }
}

// ============================================================== SQL text
namespace {
inline bool IsIdentChar(char c) {
    // Bytes from 0x80 up count as part of a word, so an accented letter next to a name does not
    // pass for a word boundary.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}
inline char Up(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
}  // namespace

namespace {

// prPalavra must be in capitals, because just the text is folded. Only the end of the word is
// checked here; the caller has to stand at its start.
bool PalavraEm(const std::string& prTexto, size_t prPos, const char* prPalavra) {
    size_t k = 0;
    for (; prPalavra[k]; ++k)
        if (prPos + k >= prTexto.size() || Up(prTexto[prPos + k]) != prPalavra[k]) return false;
    return prPos + k == prTexto.size() || !IsIdentChar(prTexto[prPos + k]);
}

// The end (one past) of the quoted text that opens at prIni ('...' or "..."; a doubled quote
// stays inside); an unclosed one runs to the end.
size_t FimAspas(const std::string& prTexto, size_t prIni) {
    const char q = prTexto[prIni];
    size_t j = prIni + 1;
    const size_t n = prTexto.size();
    while (j < n) {
        if (prTexto[j] == q) {
            // A doubled quote is stepped over as a pair, so 'a''b' is one text and does not end
            // after the a.
            if (j + 1 < n && prTexto[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return n;
}

// The end (one past the closing bracket) of the bracket that opens at prIni, quoted texts
// skipped; an unclosed one runs to the end.
size_t FimParenteses(const std::string& prTexto, size_t prIni) {
    int nivel = 0;
    size_t j = prIni;
    const size_t n = prTexto.size();
    while (j < n) {
        const char c = prTexto[j];
        // Brackets inside quoted text must not change the level, or a literal such as ')' would
        // end the sub-select too early.
        if (c == '\'' || c == '"') {
            j = FimAspas(prTexto, j);
            continue;
        }
        if (c == '(') ++nivel;
        else if (c == ')' && --nivel == 0) return j + 1;
        ++j;
    }
    return n;
}

std::string TrocaCampo(const std::string& prFiltro, const std::string& prCampo, const std::string& prNovoCampo,
                       bool prPulaSubSelect) {
    // An empty name could match without moving i forward, and the loop would not end.
    if (prCampo.empty()) return prFiltro;
    std::string out;
    out.reserve(prFiltro.size() + 16);
    const size_t n = prFiltro.size(), k = prCampo.size();
    size_t i = 0;
    while (i < n) {
        char c = prFiltro[i];
        if (c == '\'' || (prPulaSubSelect && c == '"')) {   // quoted literal: copied as it is
            const size_t end = FimAspas(prFiltro, i);
            out.append(prFiltro, i, end - i);
            i = end;
            continue;
        }
        if (prPulaSubSelect && c == '(') {   // a sub-select names its own columns: copied as it is
            size_t j = i + 1;
            while (j < n && (prFiltro[j] == ' ' || prFiltro[j] == '\t' || prFiltro[j] == '\n' || prFiltro[j] == '\r'))
                ++j;
            // Other brackets, such as those around "(A = 1 or B = 2)", fall through and their
            // content is scanned like the rest.
            if (PalavraEm(prFiltro, j, "SELECT")) {
                const size_t end = FimParenteses(prFiltro, i);
                out.append(prFiltro, i, end - i);
                i = end;
                continue;
            }
        }
        // The match must be a whole word with no point before it: searching for BDCODCOL leaves
        // both X.BDCODCOL and BDCODCOL2 alone. The new name goes straight to the output and is not
        // scanned again, so it may itself contain the old one.
        if (i + k <= n && (i == 0 || (!IsIdentChar(prFiltro[i - 1]) && prFiltro[i - 1] != '.')) &&
            (i + k == n || !IsIdentChar(prFiltro[i + k]))) {
            bool igual = true;
            for (size_t t = 0; t < k && igual; ++t) igual = Up(prFiltro[i + t]) == Up(prCampo[t]);
            if (igual) {
                out += prNovoCampo;
                i += k;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace

std::string AnsiReplaceStrEmpresa(const std::string& prFiltro, const std::string& prCampo,
                                  const std::string& prNovoCampo) {
    return TrocaCampo(prFiltro, prCampo, prNovoCampo, false);
}

std::string QualificaCampoExterno(const std::string& prFiltro, const std::string& prCampo,
                                  const std::string& prNovoCampo) {
    return TrocaCampo(prFiltro, prCampo, prNovoCampo, true);
}

void AddCondWhere(std::string& prWhere, const std::string& prCondicao) {
    // The condition is joined without brackets, so one with an "or" at its own top level has to
    // bring them. A where text that is not blank is taken to start with "where" already.
    if (Trim(prCondicao).empty()) return;
    if (Trim(prWhere).empty())
        prWhere = "where " + prCondicao;
    else
        prWhere += " and " + prCondicao;
}

// Trim just decides whether the text is blank; the quoted text keeps its outer spaces.
std::string StrNull(const std::string& prTexto) { return Trim(prTexto).empty() ? "null" : QuotedStr(prTexto); }

std::string StrTran(const std::string& prTexto, const std::string& prDe, const std::string& prPara) {
    return StringReplace(prTexto, prDe, prPara, rfReplaceAll);
}

// ============================================================== clock hours

Currency HorasToInteiro(Currency prHoras) {
    const bool neg = prHoras < Currency(0);
    // Working on the absolute value makes halves round away from zero on both sides; the sign is
    // put back at the end.
    const int64_t raw = neg ? -prHoras.Raw() : prHoras.Raw();
    const int64_t horas = raw / Currency::Scale;
    // hundredths of the hour field are minutes; finer digits are fractions of a minute
    const int64_t minutos4 = (raw % Currency::Scale) * 100;   // minutes scaled by 10,000
    // 7.30 has raw 73000: 7 hours and a remainder of 3000, which becomes 300000 and then 30
    // minutes, for a total of 450. Adding half the scale before dividing rounds a fraction of a
    // minute.
    const int64_t minutos = (minutos4 + Currency::Scale / 2) / Currency::Scale;
    const int64_t total = horas * 60 + minutos;
    return Currency(neg ? -total : total);
}

Currency InteiroToHoras(Currency prMinutos) {
    const bool neg = prMinutos < Currency(0);
    const int64_t raw = neg ? -prMinutos.Raw() : prMinutos.Raw();
    // Minutes are rounded before they are split into hours, so 59.5 becomes 60 and gives 1.00
    // rather than 0.60.
    const int64_t minutos = (raw + Currency::Scale / 2) / Currency::Scale;
    // Each minute is one hundredth, or 100 raw units: 450 gives 7 hours plus raw 3000, which is
    // 7.30.
    const Currency r = Currency(int64_t(minutos / 60)) + Currency::FromRaw((minutos % 60) * 100);
    return neg ? -r : r;
}

}  // namespace ondrel
