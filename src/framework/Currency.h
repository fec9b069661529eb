#pragma once
// Fixed-point money: an int64 scaled by 10,000, as the payroll runtime keeps it.
// Addition and subtraction are exact; multiplication and division round half to even
// at the fourth decimal; conversion from double rounds half to even as well. Every operation
// whose answer does not fit raises EConvertError ("Valor fora da faixa permitida para moeda"),
// never a wrapped value.
#include <cstdint>
#include <string>

namespace ondrel {

// Raises the overflow error of every Currency operation (out of line: SysUtils.h includes this).
[[noreturn]] void CurrencyOverflow();

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int v) : FRaw(int64_t(v) * Scale) {}
    constexpr Currency(int64_t v) {
        if (__builtin_mul_overflow(v, Scale, &FRaw)) CurrencyOverflow();
    }
    Currency(double v);  // half to even at 4 decimals

    static constexpr Currency FromRaw(int64_t raw) { Currency c; c.FRaw = raw; return c; }
    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return double(FRaw) / double(Scale); }
    explicit operator double() const { return ToDouble(); }

    constexpr Currency operator-() const {
        if (FRaw == INT64_MIN) CurrencyOverflow();
        return FromRaw(-FRaw);
    }
    constexpr Currency operator+(Currency o) const {
        int64_t r = 0;
        if (__builtin_add_overflow(FRaw, o.FRaw, &r)) CurrencyOverflow();
        return FromRaw(r);
    }
    constexpr Currency operator-(Currency o) const {
        int64_t r = 0;
        if (__builtin_sub_overflow(FRaw, o.FRaw, &r)) CurrencyOverflow();
        return FromRaw(r);
    }
    Currency operator*(Currency o) const;   // rounded half to even at 4 decimals
    Currency operator/(Currency o) const;   // rounded half to even; raises EZeroDivide on 0
    // The compound forms leave the operand as it was when they raise.
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    int64_t FRaw = 0;
};

// Rounds a raw ×num/den quotient half to even (helper shared by the Currency operators).
int64_t DivRoundHalfEven(__int128 num, __int128 den);

// Runtime-style helpers on Currency.
Currency RoundTo(Currency v, int digit);   // RoundTo(x, -2): half to even at 10^digit
int64_t Round(Currency v);                 // half to even to a whole number
int64_t Trunc(Currency v);                 // towards zero
Currency Frac(Currency v);                 // v - Trunc(v)

}  // namespace ondrel
