#pragma once
// n / d in 64 bits rounded half to even, the money rule, without a branch on the values: a
// payroll's amounts change from one employee to the next, and a branch on the remainder or on the
// sign is mispredicted about half the time. The caller checks d != 0 and rules out
// INT64_MIN / -1; the answer always fits (|n / d| <= |n|, and a quotient that rounds away from
// zero is at most half of |n|).
#include <cstdint>

namespace ondrel {

inline __attribute__((always_inline)) int64_t DivMeioPar64SemDesvio(int64_t n, int64_t d) {
    const int64_t q = n / d, r = n % d;
    // |r| and |d| as unsigned: 2|r| < 2|d| <= 2^64 stays exact.
    const uint64_t mr = uint64_t(r >> 63), md = uint64_t(d >> 63);
    const uint64_t ar = (uint64_t(r) ^ mr) - mr, ad = (uint64_t(d) ^ md) - md;
    const uint64_t dobro = ar << 1;
    // Away from zero past the half, and at the half when the quotient is odd; a zero remainder
    // never rounds (0 > |d| and 0 == |d| are both false).
    const int64_t afasta = int64_t(dobro > ad) | (int64_t(dobro == ad) & (q & 1));
    // The exact quotient's sign: -1 when n and d differ in sign (then q rounds down), else 0.
    const int64_t negativo = (n ^ d) >> 63;
    return q + ((afasta ^ negativo) - negativo);
}

}  // namespace ondrel
