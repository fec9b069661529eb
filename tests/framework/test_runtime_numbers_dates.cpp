// Money, numbers and dates: the runtime's rounding, pt-BR text forms and calendar rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "framework/ArredondaMeioPar.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

using namespace ondrel;

namespace {
// Builds an amount from its count of ten-thousandths, so 10000 is 1. The rounding tests need exact
// ties and exact limits, and going through a double could shift them.
Currency Raw(int64_t r) { return Currency::FromRaw(r); }
}  // namespace

// ---------------------------------------------------------------- Currency
TEST(RuntimeCurrency, ConversionAndArithmeticRoundHalfToEven) {
    // The fifth decimal decides: 12345.6 raw units become 12346, while -12345.4 become -12345.
    EXPECT_EQ(Currency(1.23456).Raw(), 12346);
    EXPECT_EQ(Currency(-1.23454).Raw(), -12345);
    EXPECT_EQ(Currency(2).Raw(), 20000);
    // Three billion does not fit in 32 bits, so this also checks that the int64 constructor scales
    // without narrowing first.
    EXPECT_EQ(Currency(int64_t(3000000000)).Raw(), 30000000000000);
    EXPECT_EQ((Currency(0.1) + Currency(0.2)).Raw(), 3000);   // exact, unlike doubles

    // The product of two raw values carries the scale twice, so it is divided by 10000 once and
    // rounded there. Raw 3 times 0.5 is 3 * 5000 / 10000 = 1.5, a tie that goes to the even 2. In
    // the last row 12345678 * 833 / 10000 = 1028394.9774, which becomes 1028395.
    struct { Currency a, b; int64_t mul; } mul[] = {
        {Raw(1), Currency(0.5), 0},     // 0.5 raw -> even 0
        {Raw(3), Currency(0.5), 2},     // 1.5 raw -> 2
        {Raw(5), Currency(0.5), 2},     // 2.5 raw -> 2
        {Raw(-3), Currency(0.5), -2},
        {Currency(10), Currency(1.5), 150000},
        {Currency(1234.5678), Currency(0.0833), 1028395},   // 102.83949774
    };
    for (auto& c : mul) EXPECT_EQ((c.a * c.b).Raw(), c.mul) << c.a.Raw() << " * " << c.b.Raw();

    EXPECT_EQ((Currency(1) / Currency(3)).Raw(), 3333);
    EXPECT_EQ((Currency(2) / Currency(3)).Raw(), 6667);
    EXPECT_EQ((Raw(1) / Currency(2)).Raw(), 0);
    EXPECT_EQ((Raw(3) / Currency(2)).Raw(), 2);
    EXPECT_EQ((Currency(-2) / Currency(3)).Raw(), -6667);
    // A zero divisor has its own exception type, unlike overflow, which raises EConvertError.
    EXPECT_THROW(Currency(1) / Currency(0), EZeroDivide);
}

TEST(RuntimeCurrency, RoundToRoundTruncFrac) {
    // 10050 is 100.5 cents and goes to the even 100, while 10150 is 101.5 cents and goes to 102.
    // One raw unit to either side, 10051 or 10049, is no longer a tie.
    struct { int64_t raw; int64_t rounded; } cents[] = {
        {10050, 10000}, {10150, 10200}, {10250, 10200}, {-10150, -10200}, {10051, 10100}, {10049, 10000},
    };
    for (auto& c : cents) EXPECT_EQ(RoundTo(Raw(c.raw), -2).Raw(), c.rounded) << c.raw;
    // The second argument is a power of ten: -2 keeps cents, 0 keeps whole units and 2 keeps
    // hundreds. Here 2.5 units tie and go to the even 2.
    EXPECT_EQ(RoundTo(Raw(25000), 0).Raw(), 20000);
    EXPECT_EQ(RoundTo(Currency(125), 2).Raw(), Currency(100).Raw());   // to hundreds
    // 250 lies halfway between 200 and 300 and goes to the even hundred. 150 ends at 200 by the
    // same rule.
    EXPECT_EQ(RoundTo(Currency(250), 2).Raw(), Currency(200).Raw());
    EXPECT_EQ(RoundTo(Currency(150), 2).Raw(), Currency(200).Raw());

    EXPECT_EQ(Round(Currency(2.5)), 2);
    EXPECT_EQ(Round(Currency(3.5)), 4);
    EXPECT_EQ(Round(Currency(-2.5)), -2);
    // One raw unit above the half is enough to round up.
    EXPECT_EQ(Round(Currency(2.5001)), 3);
    // Trunc drops the fraction towards zero, and Frac keeps the sign, so whole part and fraction
    // add up to the original amount.
    EXPECT_EQ(Trunc(Currency(-2.7)), -2);
    EXPECT_EQ(Frac(Currency(-2.75)).Raw(), -7500);
}

// Multiplication and division round in 64 bits without a branch on the values whenever the
// product fits; their answers are those of the 128-bit division with its branches (the rounding
// the operators had before, DivRoundHalfEven) on halves of both parities, each side of the half,
// both signs of each operand, and values near the ends of the range (past them the 128-bit path
// answers, and overflow still raises).
TEST(RuntimeCurrency, RoundingWithoutBranchesMatchesTheWideDivision) {
    const int64_t MaxR = std::numeric_limits<int64_t>::max(), MinR = std::numeric_limits<int64_t>::min();
    // The old rule, kept as the reference: overflow or the rounded quotient.
    const auto Antiga = [](__int128 n, __int128 d) -> std::optional<int64_t> {
        // Only EConvertError becomes nullopt, which lets two overflows compare as equal. Any
        // exception of an unrelated type escapes and fails the test.
        try {
            return DivRoundHalfEven(n, d);
        } catch (const EConvertError&) {
            return std::nullopt;
        }
    };
    // The operation arrives as a callable so that it runs inside this try. Passed as a finished
    // value, it would already have raised at the call.
    const auto Nova = [](const std::function<Currency()>& op) -> std::optional<int64_t> {
        try {
            return op().Raw();
        } catch (const EConvertError&) {
            return std::nullopt;
        }
    };
    // Raw values: halves (5000 is 0,5), either side of them, odd and even units, a payroll's
    // amounts and values near the ends of the range.
    const int64_t valores[] = {0, 1, 2, 3, 4999, 5000, 5001, 15000, 25000, 35000, 12345, 99995, 100005, 10000,
                               20000, 3333, 6667, 175000000, 68000000, 83333333, 3000000000000LL,
                               922337203685477LL, 922337203685478LL, 3037000499LL, 3037000500LL,
                               MaxR / 10000, MaxR / 10000 + 1, MaxR, MaxR - 1, MinR + 1};
    // The list pairs values around two limits. 3037000499 squared still fits in 64 bits and
    // 3037000500 squared does not; MaxR / 10000 is the largest raw value that can be multiplied by
    // the scale without leaving 64 bits. Both routes of the operators are therefore exercised.
    std::vector<int64_t> todos;
    for (int64_t v : valores) {
        todos.push_back(v);
        // Zero has no separate negative, so it goes in once.
        if (v != 0) todos.push_back(-v);
    }
    // The minimum is added on its own because its negation does not fit in an int64.
    todos.push_back(MinR);
    int comparados = 0;
    for (int64_t a : todos)
        for (int64_t b : todos) {
            SCOPED_TRACE(std::to_string(a) + " e " + std::to_string(b));
            // The cast comes before the multiplication, so the reference product is formed in 128
            // bits and cannot overflow. The product is divided by the scale once, while for a
            // quotient the numerator is multiplied by it.
            EXPECT_EQ(Nova([&] { return Raw(a) * Raw(b); }), Antiga(__int128(a) * b, Currency::Scale));
            // Division by zero is not a rounding case and raises a different error, so these pairs
            // are skipped.
            if (b != 0)
                EXPECT_EQ(Nova([&] { return Raw(a) / Raw(b); }), Antiga(__int128(a) * Currency::Scale, b));
            ++comparados;
        }
    EXPECT_GT(comparados, 3000);
    // The 64-bit helper itself on every remainder of small divisors of both signs, halves among them.
    for (int64_t d : std::vector<int64_t>{2, 3, 4, 7, 10, 10000, -2, -3, -10000})
        for (int64_t n = -3 * 10000; n <= 3 * 10000; n += (d == 10000 || d == -10000) ? 1 : 7) {
            // With a divisor of 10000 or -10000 the numerator moves by one, so it meets exact
            // ties: 15000 / 10000 is 1.5 and 25000 / 10000 is 2.5, and both must give 2. ASSERT
            // stops at the first mismatch instead of printing thousands of them.
            ASSERT_EQ(DivMeioPar64SemDesvio(n, d), DivRoundHalfEven(n, d)) << n << " / " << d;
        }
    // Near the limits, a helper that added half the divisor before dividing would overflow: MaxR +
    // 5000 does not fit, while MaxR - 5000 + 5000 just does.
    for (int64_t n : std::vector<int64_t>{MaxR, MinR + 1, MaxR - 5000, MinR + 5000})
        for (int64_t d : std::vector<int64_t>{2, -2, 10000, -10000, 3, MaxR, MinR + 1})
            EXPECT_EQ(DivMeioPar64SemDesvio(n, d), DivRoundHalfEven(n, d)) << n << " / " << d;
}

// Every operation at the edges of the range: an exact answer, or the same overflow error that
// multiplication raises (never a wrapped value).
TEST(RuntimeCurrency, LimitsRaiseOverflowInEveryOperation) {
    // The limits are not symmetric: the minimum lies one raw unit further from zero than the
    // maximum, which decides several rows of the table.
    const int64_t MaxR = std::numeric_limits<int64_t>::max(), MinR = std::numeric_limits<int64_t>::min();
    const Currency Max = Raw(MaxR), Min = Raw(MinR), Um = Raw(1);
    // Op is stored as a callable so that the calculation runs in the loop below and not while the
    // table is being built. Inside this struct the field Raw hides the function of that name, but
    // the lambdas in the table lie outside it and still call the function.
    struct TCaso {
        const char* Nome;
        std::function<Currency()> Op;
        std::optional<int64_t> Raw;   // nullopt: raises
    };
    // The compound operators need an operand they can modify. These helpers take copies, so Max
    // and Min stay constant for the other rows.
    auto soma = [](Currency a, Currency b) { return a += b; };
    auto subtrai = [](Currency a, Currency b) { return a -= b; };
    auto multiplica = [](Currency a, Currency b) { return a *= b; };
    auto divide = [](Currency a, Currency b) { return a /= b; };
    // Rows come in pairs on either side of a limit. -max fits and -min does not, for lack of a
    // positive counterpart. The largest amount is 922337203685477.5807, so the double ending in .5
    // fits and the one ending in .625 raises; both are exact in binary. RoundTo(max, 0) would need
    // 922337203685478, which is out of range, while RoundTo(max, -2) only drops the last 7 raw
    // units.
    const TCaso casos[] = {
        {"max + 0", [&] { return Max + Raw(0); }, MaxR},
        {"max + raw 1", [&] { return Max + Um; }, std::nullopt},
        {"max-1 + raw 1", [&] { return Raw(MaxR - 1) + Um; }, MaxR},
        {"min + -raw 1", [&] { return Min + Raw(-1); }, std::nullopt},
        {"min+1 + -raw 1", [&] { return Raw(MinR + 1) + Raw(-1); }, MinR},
        {"max + min", [&] { return Max + Min; }, -1},
        {"max + max", [&] { return Max + Max; }, std::nullopt},
        {"min + min", [&] { return Min + Min; }, std::nullopt},
        {"max += raw 1", [&] { return soma(Max, Um); }, std::nullopt},
        {"min+1 += -raw 1", [&] { return soma(Raw(MinR + 1), Raw(-1)); }, MinR},
        {"max - -raw 1", [&] { return Max - Raw(-1); }, std::nullopt},
        {"min - raw 1", [&] { return Min - Um; }, std::nullopt},
        {"min+1 - raw 1", [&] { return Raw(MinR + 1) - Um; }, MinR},
        {"0 - min", [&] { return Raw(0) - Min; }, std::nullopt},
        {"0 - max", [&] { return Raw(0) - Max; }, MinR + 1},
        {"-raw 1 - max", [&] { return Raw(-1) - Max; }, MinR},
        {"raw 1 - raw 2", [&] { return Um - Raw(2); }, -1},
        {"min -= raw 1", [&] { return subtrai(Min, Um); }, std::nullopt},
        {"max-1 -= -raw 1", [&] { return subtrai(Raw(MaxR - 1), Raw(-1)); }, MaxR},
        {"-max", [&] { return -Max; }, MinR + 1},
        {"-min", [&] { return -Min; }, std::nullopt},
        {"-(min+1)", [&] { return -Raw(MinR + 1); }, MaxR},
        {"-0", [&] { return -Raw(0); }, 0},
        {"max * 1", [&] { return Max * Currency(1); }, MaxR},
        {"max * -1", [&] { return Max * Currency(-1); }, MinR + 1},
        {"min * 1", [&] { return Min * Currency(1); }, MinR},
        {"min * -1", [&] { return Min * Currency(-1); }, std::nullopt},
        {"max * 1.0001", [&] { return Max * Raw(10001); }, std::nullopt},
        {"max * 0.5", [&] { return Max * Raw(5000); }, MaxR / 2 + 1},   // ...903.5 raw: to even
        {"max *= 2", [&] { return multiplica(Max, Currency(2)); }, std::nullopt},
        {"max / 1", [&] { return Max / Currency(1); }, MaxR},
        {"max / -1", [&] { return Max / Currency(-1); }, MinR + 1},
        {"min / -1", [&] { return Min / Currency(-1); }, std::nullopt},
        {"max / raw 1", [&] { return Max / Um; }, std::nullopt},
        {"min /= 0.5", [&] { return divide(Min, Raw(5000)); }, std::nullopt},
        {"raw 1 / raw 1", [&] { return Um / Um; }, 10000},
        {"int64 922337203685477", [] { return Currency(int64_t(922337203685477)); }, 9223372036854770000},
        {"int64 922337203685478", [] { return Currency(int64_t(922337203685478)); }, std::nullopt},
        {"int64 -922337203685477", [] { return Currency(int64_t(-922337203685477)); }, -9223372036854770000},
        {"int64 -922337203685478", [] { return Currency(int64_t(-922337203685478)); }, std::nullopt},
        {"int64 max", [] { return Currency(std::numeric_limits<int64_t>::max()); }, std::nullopt},
        {"int min", [] { return Currency(std::numeric_limits<int>::min()); }, -21474836480000},
        {"double 922337203685477.5", [] { return Currency(922337203685477.5); }, 9223372036854775000},
        {"double 922337203685477.625", [] { return Currency(922337203685477.625); }, std::nullopt},
        {"double -922337203685477.5", [] { return Currency(-922337203685477.5); }, -9223372036854775000},
        {"double -922337203685477.625", [] { return Currency(-922337203685477.625); }, std::nullopt},
        {"double 1e300", [] { return Currency(1e300); }, std::nullopt},
        {"double inf", [] { return Currency(HUGE_VAL); }, std::nullopt},
        {"double nan", [] { return Currency(std::nan("")); }, std::nullopt},
        {"RoundTo(max, -2)", [&] { return RoundTo(Max, -2); }, 9223372036854775800},
        {"RoundTo(max, 0)", [&] { return RoundTo(Max, 0); }, std::nullopt},
        {"RoundTo(min, 0)", [&] { return RoundTo(Min, 0); }, std::nullopt},
        {"RoundTo(max, 2)", [&] { return RoundTo(Max, 2); }, std::nullopt},
        {"RoundTo(max-1e4 raw, 0)", [&] { return RoundTo(Raw(9223372036854765807), 0); }, 9223372036854770000},
        {"RoundTo(max, 14)", [&] { return RoundTo(Max, 14); }, 9000000000000000000},
        {"RoundTo(max, 15)", [&] { return RoundTo(Max, 15); }, 0},
        {"RoundTo(min, -4)", [&] { return RoundTo(Min, -4); }, MinR},
        {"Frac(max)", [&] { return Frac(Max); }, 5807},
        {"Frac(min)", [&] { return Frac(Min); }, -5808},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Rows with an expected value are finished here. The code after the continue handles only
        // those that must raise.
        if (c.Raw) {
            EXPECT_EQ(c.Op().Raw(), *c.Raw);
            continue;
        }
        try {
            Currency r = c.Op();
            // ADD_FAILURE records the problem and lets the loop go on to the next row, and the
            // printed raw value shows what came back instead of the error.
            ADD_FAILURE() << "no error, raw " << r.Raw();
        } catch (const EConvertError& e) {
            // The text is compared too, so every operation has to report overflow with the same
            // message.
            EXPECT_EQ(e.Message, "Valor fora da faixa permitida para moeda");
        }
    }
    // Whole-number answers at the edges fit an int64 and stay exact.
    EXPECT_EQ(Round(Max), 922337203685478);
    // -922337203685478 is out of range as a Currency, but Round returns a plain integer, so the
    // answer can be given without raising.
    EXPECT_EQ(Round(Min), -922337203685478);
    // Truncation drops the .5807, so the result is one less than what rounding gives.
    EXPECT_EQ(Trunc(Max), 922337203685477);
    EXPECT_EQ(Trunc(Min), -922337203685477);
    // A compound assignment that raises leaves its operand as it was.
    Currency c = Max;
    EXPECT_THROW(c += Um, EConvertError);
    // c still holds the maximum at this point because the failed addition stored nothing. Had it
    // been changed, this line would start from another value.
    EXPECT_THROW(c *= Currency(2), EConvertError);
    EXPECT_EQ(c.Raw(), MaxR);
}

// ---------------------------------------------------------------- number text
TEST(RuntimeNumbers, FormatFloatMasks) {
    // In a mask the dot marks the decimals and the comma asks for thousands groups, and the pt-BR
    // output writes them the other way round. A 0 forces a digit and a # allows one. Digits that
    // exceed the mask go to the front, so 12345 under "00:00" is "123:45". With sections, the
    // second formats negatives without adding a minus and the third formats zero.
    struct { const char* mask; double v; const char* text; } cases[] = {
        {"0.00", 1234.5, "1234,50"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,###,##0.00", -1234.5, "-1.234,50"},
        {"###,###,###,##0.00", 0, "0,00"},
        {"##0.#0", 5.5, "5,50"},
        {"##0.#0", 1234.567, "1234,57"},
        {"00:00", 830, "08:30"},
        {"00:00", 12345, "123:45"},
        {"0.00%", 12.5, "12,50%"},
        {"00000000", 1234, "00001234"},
        {"0", 2.5, "3"},          // half away from zero
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0,13"},
        {"0.00", 1.005, "1,00"},  // the double is 1.00499999999999989...
        {"0.00", -0.001, "0,00"}, // no minus on a value that rounds to zero
        {"#", 0, ""},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1,5"},
        {"0.00;(0.00);zero", -5, "(5,00)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"'R$ '#,##0.00", 1500, "R$ 1.500,00"},
        {"0.00E+00", 12345, "1,23E+04"},
        {".00", 12.5, "12,50"},   // no integer placeholder: the integer digits are still written
        {".00", 0.5, ",50"},
    };
    // Each value is passed as a double, so the "1,00" expected for 1.005 follows the binary value.
    for (auto& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.v), c.text) << c.mask << " " << c.v;
    // Currency is rendered from its exact decimal value.
    EXPECT_EQ(FormatFloat("0.00", Currency(1.005)), "1,01");
    // The third decimal is an exact 5 in Currency, and the tie moves away from zero to ,13. The
    // text form thus differs from the half-to-even rule of the arithmetic.
    EXPECT_EQ(FormatFloat("#,##0.00", Currency(-1234567.125)), "-1.234.567,13");
}

TEST(RuntimeNumbers, FloatAndCurrencyText) {
    // The sum 0.1 + 0.2 carries a tiny binary excess that the text must not show. 123456789012345
    // has fifteen digits and is written in full, while 1e15 has sixteen and switches to exponent
    // form. 0.00001 is still written out, and 1.5e-7 is not.
    struct { double v; const char* text; } floats[] = {
        {1.5, "1,5"}, {0.1 + 0.2, "0,3"}, {100, "100"}, {-123456.789, "-123456,789"}, {1e20, "1E20"},
        {1.5e-7, "1,5E-7"}, {0.00001, "0,00001"}, {1e15, "1E15"}, {123456789012345.0, "123456789012345"}, {0, "0"},
    };
    for (auto& c : floats) EXPECT_EQ(FloatToStr(c.v), c.text) << c.v;
    EXPECT_EQ(FloatToStrDot(1234.5), "1234.5");

    EXPECT_EQ(CurrToStr(Currency(1234.5)), "1234,5");
    // The smallest unit keeps its minus sign and all four decimals, while whole amounts show no
    // decimals at all.
    EXPECT_EQ(CurrToStr(Raw(-1)), "-0,0001");
    EXPECT_EQ(CurrToStr(Currency(0)), "0");
    EXPECT_EQ(CurrToStrDot(Currency(-1234.5)), "-1234.5");
    EXPECT_EQ(CurrToFixedDot(Currency(2.005), 2), "2.01");
    // The value rounds to zero, so the minus sign is dropped as well.
    EXPECT_EQ(FloatToFixedDot(-0.004, 2), "0.00");

    // Comma and dot are both read as the decimal mark, and spaces around the number are ignored.
    // Thousands separators are therefore not accepted: "1.234,5" has two marks and raises.
    EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat(" -2 "), -2);
    EXPECT_DOUBLE_EQ(StrToFloat("1,5E3"), 1500);
    for (const char* bad : {"", "abc", "1.234,5", "1,2,3", "--1", "1e"}) EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
    // EXPECT_THROW checks only the type, so the message is compared by hand. FAIL covers the case
    // where nothing is raised.
    try {
        StrToFloat("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "'12a' não é um valor de ponto flutuante válido");
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7.5), 7.5);

    EXPECT_EQ(StrToCurr("1234,56789").Raw(), 12345679);
    EXPECT_EQ(StrToCurr("0,00005").Raw(), 0);   // half to even
    EXPECT_EQ(StrToCurr("0,00015").Raw(), 2);
    EXPECT_EQ(StrToCurr("-10.5").Raw(), -105000);
    EXPECT_THROW(StrToCurr("1,5x"), EConvertError);
}

TEST(RuntimeNumbers, IntegersAndFormat) {
    EXPECT_EQ(StrToInt("12"), 12);
    // A leading space is accepted, but the trailing one in "12 " further down is not.
    EXPECT_EQ(StrToInt(" -5"), -5);
    // Both the $ and the 0x prefix select base 16.
    EXPECT_EQ(StrToInt("$FF"), 255);
    EXPECT_EQ(StrToInt("0x10"), 16);
    // 2147483648 is one more than a 32-bit integer can hold and must raise instead of turning
    // negative.
    for (const char* bad : {"", "12 ", "1.0", "2147483648", "abc", "-"}) EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToIntDef("x", 7), 7);
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");

    EXPECT_EQ(Format("%d - %s", {5, "abc"}), "5 - abc");
    // For %d the precision is a minimum number of digits. It pads 5 to 05 but never cuts 123.
    EXPECT_EQ(Format("%.2d/%.2d", {5, 123}), "05/123");
    EXPECT_EQ(Format("%0.2f", {1234.567}), "1234,57");
    EXPECT_EQ(Format("%.2f", {Currency(0.125)}), "0,13");
    // A plain width pads on the left, and a minus sign moves the padding to the right.
    EXPECT_EQ(Format("%5s|%-5s|", {"ab", "cd"}), "   ab|cd   |");
    EXPECT_EQ(Format("%d%%", {10}), "10%");
    EXPECT_EQ(Format("%n", {1234567.891}), "1.234.567,89");
    EXPECT_EQ(Format("%m", {1234.5}), "R$ 1.234,50");
    EXPECT_EQ(Format("%x", {255}), "FF");
    // The number before the colon is the argument's position, counted from zero, so the two texts
    // come out swapped.
    EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
    EXPECT_EQ(Format("%.3s", {"abcdef"}), "abc");
    // Nothing is converted silently: text for %d, an integer for %s and a missing argument all
    // raise.
    EXPECT_THROW(Format("%d", {"x"}), EConvertError);
    EXPECT_THROW(Format("%s %s", {"a"}), EConvertError);
    EXPECT_THROW(Format("%s", {1}), EConvertError);
}

// ---------------------------------------------------------------- dates
TEST(RuntimeDates, EncodeDecodeAndWeekdays) {
    // The serial counts days from 30 December 1899, which is 0, and dow runs from Sunday = 1 to
    // Saturday = 7. The rows include the day before the origin, a leap day and both ends of the
    // supported years.
    struct { int y, m, d; double serial; int dow; } days[] = {
        {1899, 12, 30, 0, 7}, {1899, 12, 29, -1, 6}, {1900, 1, 1, 2, 2}, {2000, 1, 1, 36526, 7},
        {2024, 2, 29, 45351, 5}, {2019, 3, 5, 43529, 3}, {1, 1, 1, -693593, 2}, {9999, 12, 31, 2958465, 6},
    };
    for (auto& c : days) {
        TDateTime d = EncodeDate(c.y, c.m, c.d);
        EXPECT_EQ(d.Val, c.serial) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(DayOfWeek(d), c.dow);
        Word y, m, dd;
        // For a negative serial the fraction is still the time of day, so -1.75 is 18:00 on 29
        // December 1899. Adding 0.75 to -1 would give -0.25, which belongs to the next day.
        DecodeDate(c.serial >= 0 ? d + 0.75 : d - 0.75, y, m, dd);   // before 1899 the time counts down
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(dd, c.d);
    }
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);

    TDateTime t = EncodeDate(2019, 3, 5) + EncodeTime(14, 7, 9, 250);
    int h, n, s, z;
    DecodeTime(t, h, n, s, z);
    // The four parts are packed into one number with room for each, so a single comparison checks
    // them all: 140000000 + 700000 + 9000 + 250 = 140709250.
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, 140709250);
    EXPECT_EQ(DateOf(t).Val, 43529);
    EXPECT_EQ(HourOf(t), 14);
    EXPECT_EQ(MinuteOf(TimeOf(t)), 7);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 6, 2)), 7);   // ISO: Sunday = 7
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 6, 2)), 1);      // Sunday = 1
}

TEST(RuntimeDates, MonthArithmeticAndIsoWeeks) {
    struct { TDateTime from; int n; TDateTime to; } inc[] = {
        {EncodeDate(2023, 1, 31), 1, EncodeDate(2023, 2, 28)},
        {EncodeDate(2024, 1, 31), 1, EncodeDate(2024, 2, 29)},
        {EncodeDate(2024, 3, 31), -1, EncodeDate(2024, 2, 29)},
        {EncodeDate(2023, 12, 15), 1, EncodeDate(2024, 1, 15)},
        {EncodeDate(2024, 5, 31), -13, EncodeDate(2023, 4, 30)},
        {EncodeDate(2024, 2, 29), 12, EncodeDate(2025, 2, 28)},
    };
    // The day is clamped when the target month is shorter. Thirteen months before 31 May 2024 is
    // April 2023, which ends on the 30th. Negative steps cross the year just like positive ones.
    for (auto& c : inc) EXPECT_EQ(IncMonth(c.from, c.n).Val, c.to.Val) << DateToStr(c.from) << " + " << c.n;
    // Clamping changes only the date, and the half day is carried over.
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 1, 31) + 0.5, 1).Val, EncodeDate(2024, 2, 29).Val + 0.5);

    EXPECT_EQ(StartOfTheMonth(EncodeDate(2024, 2, 17) + 0.3).Val, EncodeDate(2024, 2, 1).Val);
    // The month's end is its last millisecond, not midnight of the last day. A comparison up to
    // this value therefore includes the times of that day.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", EndOfTheMonth(EncodeDate(2024, 2, 17))),
              "29/02/2024 23:59:59.999");
    EXPECT_EQ(DaysInMonth(EncodeDate(2023, 2, 1)), 28);
    // 2000 is divisible by 400 and is a leap year, while 1900 is divisible by 100 only and is not.
    EXPECT_EQ(DaysInAMonth(2000, 2), 29);
    EXPECT_EQ(DaysInAMonth(1900, 2), 28);

    // An ISO week belongs to the year that holds its Thursday. 1 January 2021 is a Friday whose
    // Thursday was 31 December, so it lies in week 53 of 2020. 31 December 2024 is a Tuesday
    // before Thursday 2 January, so it is already in week 1 of 2025.
    struct { TDateTime d; int week, year; } weeks[] = {
        {EncodeDate(2021, 1, 1), 53, 2020}, {EncodeDate(2024, 12, 31), 1, 2025}, {EncodeDate(2020, 12, 28), 53, 2020},
        {EncodeDate(2025, 12, 29), 1, 2026}, {EncodeDate(2026, 1, 4), 1, 2026}, {EncodeDate(2019, 3, 5), 10, 2019},
        {EncodeDate(2000, 1, 1), 52, 1999},
    };
    for (auto& c : weeks) {
        // WeekOfTheYear fills y with the year the week belongs to, which near January can differ
        // from the date's own year. It has to be read after the call.
        int y;
        EXPECT_EQ(WeekOfTheYear(c.d, y), c.week) << DateToStr(c.d);
        EXPECT_EQ(y, c.year) << DateToStr(c.d);
    }
}

TEST(RuntimeDates, SpansFollowTheRuntimeApproximations) {
    // Months and years divide the span by 30.4375 and 365.25 days and truncate.
    struct { TDateTime a, b; int months, years; } spans[] = {
        {EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 1), 0, 0},     // 29 days
        {EncodeDate(2024, 3, 31), EncodeDate(2024, 3, 1), 0, 0},    // 30 days
        {EncodeDate(2024, 4, 1), EncodeDate(2024, 1, 1), 2, 0},     // 91 days
        {EncodeDate(2025, 3, 1), EncodeDate(2024, 3, 1), 11, 0},    // 365 days
        {EncodeDate(2025, 1, 1), EncodeDate(2024, 1, 1), 12, 1},    // 366 days
        {EncodeDate(2024, 1, 1), EncodeDate(2025, 1, 1), 12, 1},    // order does not matter
    };
    // 91 days / 30.4375 is 2.99 and gives 2, though three calendar months have passed. 365 days
    // fall short of both 12 months and one year, while 366 reach both. Where whole calendar months
    // are needed, MonthsBetween_QEV gives a different answer.
    for (auto& c : spans) {
        EXPECT_EQ(MonthsBetween(c.a, c.b), c.months) << DateToStr(c.a) << " " << DateToStr(c.b);
        EXPECT_EQ(YearsBetween(c.a, c.b), c.years) << DateToStr(c.a) << " " << DateToStr(c.b);
    }
    // From noon to 06:00 the next day is 0.75 of a day, which truncates to 0 even though the date
    // changes. DaysBetween_QEV would answer 1.
    EXPECT_EQ(DaysBetween(EncodeDate(2024, 1, 2) + 0.25, EncodeDate(2024, 1, 1) + 0.5), 0);
    EXPECT_EQ(DaysBetween(EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 1)), 60);
    TDateTime a = EncodeDate(2024, 1, 1) + EncodeTime(10, 0, 0, 0);
    EXPECT_EQ(MinutesBetween(a, IncMinute(a, 1)), 1);   // no floating-point loss
    EXPECT_EQ(HoursBetween(a, IncHour(a, 30)), 30);
    // The step is negative, but the result is a distance and has no sign.
    EXPECT_EQ(SecondsBetween(a, IncSecond(a, -59)), 59);
}

TEST(RuntimeDates, FormatDateTimePatterns) {
    TDateTime t = EncodeDate(2019, 3, 5) + EncodeTime(14, 7, 9, 0);
    // The same mm means month or minutes depending on what precedes it: after hh it is minutes, as
    // in "hh:mm", and otherwise the month. "dd/mm/yyyy hh:mm" uses both meanings in one pattern.
    // Text in single or double quotes is copied as it stands, and day and month names come out in
    // Portuguese.
    struct { const char* fmt; const char* text; } cases[] = {
        {"dd/mm/yyyy", "05/03/2019"}, {"mm/dd/yyyy", "03/05/2019"}, {"yyyymmdd", "20190305"},
        {"ddmmyyyy", "05032019"},     {"ddmmyy", "050319"},         {"yyyy-mm-dd", "2019-03-05"},
        {"hh:nn", "14:07"},           {"hh:mm", "14:07"},           {"hh:nn:ss", "14:07:09"},
        {"hhnnss", "140709"},         {"hhmmss", "140709"},         {"d/m/yy h:n", "5/3/19 14:7"},
        {"dd/mm/yyyy hh:mm", "05/03/2019 14:07"},
        {"dddd, d 'de' mmmm 'de' yyyy", "terça-feira, 5 de março de 2019"},
        {"ddd mmm", "ter mar"},       {"c", "05/03/2019 14:07:09"}, {"ddddd", "05/03/2019"},
        {"hh:nn am/pm", "02:07 pm"},  {"\"dia\" dd", "dia 05"},
    };
    for (auto& c : cases) EXPECT_EQ(FormatDateTime(c.fmt, t), c.text) << c.fmt;
    // At exactly midnight the time is left out.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2019, 3, 5)), "05/03/2019");
    // The runtime treats serial 0 as a real day. An empty text for it comes only from the
    // framework's own helpers, such as FormataData.
    EXPECT_EQ(DateToStr(0), "30/12/1899");
    EXPECT_EQ(TimeToStr(EncodeTime(8, 5, 0, 0)), "08:05:00");
}

TEST(RuntimeDates, StrToDateUnderDayMonthYear) {
    EXPECT_EQ(StrToDate("05/03/2019").Val, EncodeDate(2019, 3, 5).Val);
    EXPECT_EQ(StrToDate(" 5/3/2019 ").Val, EncodeDate(2019, 3, 5).Val);
    // A two-digit year is completed to four, so 19 becomes 2019.
    EXPECT_EQ(StrToDate("5/3/19").Val, EncodeDate(2019, 3, 5).Val);
    // A missing year is taken from the current date, so the expected value has to be computed from
    // Date() as well. A fixed year would pass only during that year.
    EXPECT_EQ(StrToDate("05/03").Val, EncodeDate(YearOf(Date()), 3, 5).Val);
    // Only slashes are accepted and no time may follow. "05/13/2019" raises because it has no
    // month 13; there is no second attempt with the month first.
    for (const char* bad : {"", "31/02/2020", "2019-03-05", "05/03/2019 10:00", "05-03-2019", "ab/cd/efgh", "05/13/2019"})
        EXPECT_THROW(StrToDate(bad), EConvertError) << bad;
    try {
        StrToDate("31/02/2020");
        FAIL();
    } catch (const EConvertError& e) {
        // The message repeats the rejected text in quotes, so the user can see which entry was
        // wrong.
        EXPECT_EQ(e.Message, "'31/02/2020' não é uma data válida");
    }
    // The Def variant returns its second argument for unreadable text instead of raising.
    EXPECT_EQ(StrToDateDef("x", 0).Val, 0);
    // The time is a fraction of a day and may differ in its last bits depending on how it was
    // summed, so the comparison allows for floating-point tolerance.
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2019 14:07:09").Val, EncodeDate(2019, 3, 5) + EncodeTime(14, 7, 9, 0));
    EXPECT_DOUBLE_EQ(StrToTime("08:30").Val, EncodeTime(8, 30, 0, 0).Val);
    // Hour 25 raises and is not carried over into the next day.
    EXPECT_THROW(StrToTime("25:00"), EConvertError);
}
