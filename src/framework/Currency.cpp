#include "framework/Currency.h"

#include <cmath>

#include "framework/ArredondaMeioPar.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {
constexpr long double kDoisA63 = 9223372036854775808.0L;   // 2^63, exact in extended precision
}

void CurrencyOverflow() { throw EConvertError("Valor fora da faixa permitida para moeda"); }

Currency::Currency(double v) {
    // The product is taken in extended precision and rounded half to even, as the runtime's
    // floating-point unit does when it stores a value into a Currency. The range is checked on
    // the rounded value, so every raw value from the minimum to the maximum is reachable.
    long double scaled = static_cast<long double>(v) * Scale;
    if (!std::isfinite(scaled)) CurrencyOverflow();
    long double r = std::nearbyint(scaled);   // default mode: to nearest, ties to even
    if (r >= kDoisA63 || r < -kDoisA63) CurrencyOverflow();
    FRaw = static_cast<int64_t>(r);
}

int64_t DivRoundHalfEven(__int128 num, __int128 den) {
    if (den == 0) throw EZeroDivide("Divisão por zero");
    __int128 q = num / den;
    __int128 r = num % den;
    if (r != 0) {
        __int128 ar = r < 0 ? -r : r;
        __int128 ad = den < 0 ? -den : den;
        const bool negative = (num < 0) != (den < 0);
        if (2 * ar > ad || (2 * ar == ad && (q & 1) != 0)) q += negative ? -1 : 1;
    }
    if (q > INT64_MAX || q < INT64_MIN) CurrencyOverflow();
    return static_cast<int64_t>(q);
}

// A product or a scaled dividend that fits in 64 bits, the payroll's every amount, is divided and
// rounded there without a branch on the values; only a larger one takes the 128-bit division.
Currency Currency::operator*(Currency o) const {
    int64_t p;
    if (!__builtin_mul_overflow(FRaw, o.FRaw, &p)) return FromRaw(DivMeioPar64SemDesvio(p, Scale));
    return FromRaw(DivRoundHalfEven(static_cast<__int128>(FRaw) * o.FRaw, Scale));
}

Currency Currency::operator/(Currency o) const {
    if (o.FRaw == 0) throw EZeroDivide("Divisão por zero");
    int64_t n;
    // n is a multiple of Scale, never INT64_MIN: n / -1 fits.
    if (!__builtin_mul_overflow(FRaw, Scale, &n)) return FromRaw(DivMeioPar64SemDesvio(n, o.FRaw));
    return FromRaw(DivRoundHalfEven(static_cast<__int128>(FRaw) * Scale, o.FRaw));
}

Currency RoundTo(Currency v, int digit) {
    // digit -2 rounds to hundredths; 0 to units; 2 to hundreds.
    int exp = 4 + digit;
    if (exp <= 0) return v;
    if (exp > 18) return Currency();
    int64_t unit = 1;
    for (int i = 0; i < exp; ++i) unit *= 10;
    // Rounding near the ends of the range may step past them (the maximum to whole units).
    int64_t r;
    if (__builtin_mul_overflow(DivRoundHalfEven(v.Raw(), unit), unit, &r)) CurrencyOverflow();
    return Currency::FromRaw(r);
}

int64_t Round(Currency v) { return DivRoundHalfEven(v.Raw(), Currency::Scale); }

int64_t Trunc(Currency v) { return v.Raw() / Currency::Scale; }

Currency Frac(Currency v) { return Currency::FromRaw(v.Raw() % Currency::Scale); }

}  // namespace ondrel
