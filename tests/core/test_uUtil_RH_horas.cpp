// Hours, dates, ages, rounding, calculation types and the stopwatch of the HR utilities.
#include <gtest/gtest.h>

#include <cmath>

#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"

using namespace ondrel;

namespace {
// The routines answer doubles built from four-decimal texts: compare at that precision.
::testing::AssertionResult Igual4(double a, double b) {
    // The expected values must carry the exact four decimals: the tolerance only absorbs binary
    // noise, so 8.0833 against 8.083333 differs by 0.00003 and fails.
    if (std::fabs(a - b) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FloatToStr(a) << " != " << FloatToStr(b);
}
}  // namespace

// The digits after the decimal point are minutes, not hundredths: 8.30 is eight hours and thirty
// minutes, and 30 / 0,6 = 50 gives 8.5. With the flag set the quotient is rounded to a whole
// number, so 5 / 0,6 = 8.33 becomes 08 and the result is 8.08; without it two more digits stay,
// 8.0833. The row -0.30 shows that the sign survives when the hour part is zero.
TEST(HorasToValor, MinutesBecomeAFractionOfTheHour) {
    struct Caso {
        double Horas;
        bool Arredondar;
        double Esperado;
    };
    const Caso casos[] = {
        {8.30, true, 8.5},   {8.3, true, 8.5},        {8.05, true, 8.08},   {8.05, false, 8.0833},
        {8.20, false, 8.3333}, {8.00, true, 8},        {8.00, false, 8},     {-8.30, true, -8.5},
        {0.59, true, 0.98},  {0.59, false, 0.9833},   {12.45, false, 12.75}, {-0.30, false, -0.5},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(Igual4(HorasToValor(c.Horas, c.Arredondar), c.Esperado))
            << FloatToStr(c.Horas) << (c.Arredondar ? " rounded" : " unrounded");
}

// The rounding flag does not limit the result to two decimals: a four-digit fraction comes back
// with four digits.
TEST(HorasToValor, FractionsLongerThanMinutesAreConvertedDigitForDigit) {
    // Not valid H,MM, converted by the same rule: 3333 / 0,6 = 5555.
    EXPECT_TRUE(Igual4(HorasToValor(8.3333, true), 8.5555));
}

// The fraction times sixty is rounded to a whole minute, not cut: 0.33 * 60 = 19.8 gives 20, so
// 8.33 becomes 8.20.
TEST(ValorToHoras, DecimalHoursBackToMinutes) {
    EXPECT_TRUE(Igual4(ValorToHoras(8.5), 8.30));
    EXPECT_TRUE(Igual4(ValorToHoras(8.05), 8.03));
    EXPECT_TRUE(Igual4(ValorToHoras(8.33), 8.20));
    EXPECT_TRUE(Igual4(ValorToHoras(8), 8));
    EXPECT_TRUE(Igual4(ValorToHoras(-1.5), -1.30));
}

TEST(ValorToHoras, EveryMinuteSurvivesTheRoundTripAtTwoDecimals) {
    for (int h : {0, 7, 44})
        for (int m = 0; m < 60; ++m) {
            // Minutes go in as hundredths, so 7 hours and 5 minutes is 7.05.
            const double wHoras = h + m / 100.0;
            const double wDecimal = Arredonda(HorasToValor(wHoras, true), 2).ToDouble();
            EXPECT_TRUE(Igual4(ValorToHoras(wDecimal), wHoras)) << h << ":" << m;
        }
}

// Ties go to the even neighbour, 2.5 to 2 but 3.5 to 4. Both directions drop the decimals, so
// neither can be used to carry cents.
TEST(DoubleToCurrency, WholeNumbersHalfToEven) {
    EXPECT_EQ(DoubleToCurrency(2.5), Currency(2));
    EXPECT_EQ(DoubleToCurrency(3.5), Currency(4));
    EXPECT_EQ(DoubleToCurrency(-2.5), Currency(-2));
    EXPECT_EQ(DoubleToCurrency(7.49), Currency(7));
    EXPECT_EQ(DoubleToCurrency(-7.51), Currency(-8));
    EXPECT_EQ(CurrencyToDouble(Currency(7.7777)), 8.0);
    EXPECT_EQ(CurrencyToDouble(Currency(2.5)), 2.0);
    EXPECT_EQ(CurrencyToDouble(Currency(-3.5)), -4.0);
}

// Three different rules: Arredonda takes ties away from zero, Corta cuts towards zero, and
// ArredondaExtended goes up to the next step, which for -1.239 means -1.23.
TEST(Arredondamento, RoundCutAndRoundUp) {
    EXPECT_EQ(Arredonda(2.345, 2), Currency(2.35));
    EXPECT_EQ(Arredonda(-2.345, 2), Currency(-2.35));
    // The double nearest to 1.005 lies slightly below it, so rounding the raw binary value would
    // give 1.00.
    EXPECT_EQ(Arredonda(1.005, 2), Currency(1.01));
    EXPECT_EQ(Corta(2.349, 2), Currency(2.34));
    EXPECT_EQ(Corta(-2.349, 2), Currency(-2.34));
    EXPECT_EQ(ArredondaExtended(1.231, 2), 1.24);
    EXPECT_EQ(ArredondaExtended(1.23, 2), 1.23);
    EXPECT_EQ(ArredondaExtended(-1.239, 2), -1.23);
    EXPECT_EQ(ArredondaExtended(2.0001, 0), 3.0);
    // The sum is 0.30000000000000004 in binary; a plain ceiling would lift it to 0.4.
    EXPECT_EQ(ArredondaExtended(0.1 + 0.2, 1), 0.3);
}

// The second date is one day short of the fourth anniversary, so the last year and the last month
// are incomplete and not counted: 3 and 47 instead of 4 and 48.
TEST(Datas, DifferencesCountFromTheFirstDateToTheSecond) {
    const TDateTime a = EncodeDate(2020, 3, 15), b = EncodeDate(2024, 3, 14);
    EXPECT_EQ(fQtdAnos(a, b), 3);
    EXPECT_EQ(fQtdMeses(a, b), 47);
    EXPECT_EQ(fQtdDias(a, b), 1460);
}

// The days are divided by 365.6 and kept to hundredths, then the fraction times twelve is rounded
// to months. For 4007 days, 0.96 * 12 = 11.52 gives twelve months and one more year; for 4003,
// 0.95 * 12 = 11.4 stays at eleven.
TEST(Idade, YearsOf365Point6DaysWithTwelveMonthsRoundingUp) {
    // Birth dates are counted back from today because fIdade takes no reference date.
    const double hoje = Date().Val;
    EXPECT_EQ(fIdade(hoje - 3656), 10);   // 10,00
    EXPECT_EQ(fIdade(hoje - 4007), 11);   // 10,96: 96 hundredths make twelve months
    EXPECT_EQ(fIdade(hoje - 4003), 10);   // 10,95: eleven months
    EXPECT_EQ(fIdade(hoje - 3653), 10);   // 9,99: twelve months as well
    EXPECT_EQ(fIdade(hoje - 3620), 9);    // 9,90
}

// The result is year * 100 + month. Blank text and a zero-filled date give 0, while text that is
// no date raises.
TEST(DateToRefInt, CompetenceMonthOfADateOrItsText) {
    EXPECT_EQ(DateToRefInt(std::string("15/03/2024")), 202403);
    EXPECT_EQ(DateToRefInt(std::string("20240315")), 202403);
    EXPECT_EQ(DateToRefInt(std::string("")), 0);
    EXPECT_EQ(DateToRefInt(std::string("00/00/0000")), 0);
    EXPECT_EQ(DateToRefInt(EncodeDate(2024, 12, 31)), 202412);
    // Day zero of TDateTime is 30/12/1899, so a zero date gives a month and not the 0 of an empty
    // text.
    EXPECT_EQ(DateToRefInt(TDateTime(0)), 189912);
    EXPECT_THROW(DateToRefInt(std::string("ab/cd/efgh")), EConvertError);
}

TEST(TiposCalculo, ComboTypeToCheckListType) {
    struct Caso {
        TTipoComboCalc Combo;
        TTipoCheckListBoxCalc Lista;
    };
    // Several combo types share one list type, so the mapping cannot be reversed. The last row,
    // one past ccCompetenciaeSocial, pins the fallback to clbTodos.
    const Caso casos[] = {
        {ccTodos, clbTodos},
        {ccFolhaNormal, clbFolhaNormal},
        {ccFerias, clbFerias},
        {ccAd13Salario, clb13Salario},
        {cc13Salario, clb13Salario},
        {ccComp13Salario, clb13Salario},
        {ccAdSalario, clbAdSalario},
        {ccFolhaComplementar, clbFolhaComplementar},
        {ccPLR, clbPLR},
        {ccRescisao, clbFolhaNormal},
        {ccSituacao, clbFolhaNormal},
        {ccFeriasProvisao, clbFerias},
        {cc13Provisao, clb13Salario},
        {ccProvisoes13Ferias, clb13Salario},
        {ccRescisaoComplementar, clbFolhaComplementar},
        {ccFolhaIntermitente, clbFolhaNormal},
        {ccFolhaIntermitenteComplementar, clbFolhaComplementar},
        {ccFolhaComplementarAgrupada, clbFolhaComplementar},
        {ccCompetenciaeSocial, clbFolhaNormal},
        {TTipoComboCalc(ccCompetenciaeSocial + 1), clbTodos},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GetTipoCalculoComboToTipoCalculoCheckListBox(c.Combo), c.Lista) << int(c.Combo);
    EXPECT_EQ(GetIndexComboTipoFolhaTELRO(ccFerias), 2);
}

TEST(Cronometro, TextUnderAndOverAMinute) {
    // Holds only while nothing in this process has started the stopwatch, so it must come before
    // pLigaCronometro.
    EXPECT_EQ(wQueryPerf, 0);
    pLigaCronometro();
    const std::string curto = fDesligaCronometro();
    EXPECT_TRUE(AnsiEndsStr(" s", curto)) << curto;
    // Cuts the two characters of " s" so that the rest parses as a number.
    EXPECT_LT(StrToFloat(Copy(curto, 1, Length(curto) - 2)), 60.0);

    // The counter counts nanoseconds: started 120 seconds ago reads as two minutes.
    pLigaCronometro();
    // Moving the start back simulates elapsed time without waiting. The cast is needed because 120
    // * 1000000000 does not fit in 32 bits.
    wQueryPerf -= int64_t(120) * 1000000000;
    EXPECT_EQ(fDesligaCronometro(), "00:02:00");
    // Stopping leaves the start untouched, so the shifts add up: 120 + 3605 = 3725 seconds, or
    // 01:02:05.
    wQueryPerf -= int64_t(3600) * 1000000000 + int64_t(5) * 1000000000;
    EXPECT_EQ(fDesligaCronometro(), "01:02:05");
    // The hours run on past a day and do not wrap to 01.
    wQueryPerf -= int64_t(24) * 3600 * 1000000000;
    EXPECT_EQ(fDesligaCronometro(), "25:02:05");

    // Test mode records dialogs, and the list is emptied first so that the count of one belongs to
    // this call alone.
    SetDialogTestMode(true);
    LimpaDialogosRegistrados();
    ShowDesligaCronometro();
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "25:02:05");
}
