// The framework's date, competence, numeric and text helpers as the business code calls them.
#include <gtest/gtest.h>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uString_QEV.h"

using namespace ondrel;

// ---------------------------------------------------------------- date formats
TEST(QevDates, FormatCodesByOrdinal) {
    // The loop further down walks the formats by ordinal and uses the same number to index
    // texts[], so inserting or reordering an enumerator would pair a format with another one's
    // text. YYMM, at 17, is the last one the test relies on.
    EXPECT_EQ(int(YYYYMM), 3);
    EXPECT_EQ(int(DDMMYYYY_SEP), 4);
    EXPECT_EQ(int(MM), 9);
    EXPECT_EQ(int(DD), 10);
    EXPECT_EQ(int(MMDDYYYY_SEP), 12);
    EXPECT_EQ(int(YYMM), 17);
    EXPECT_EQ(GetEnumName(TypeInfo<TTypeFormatoData>(), 12), "MMDDYYYY_SEP");
    // The name lookup ignores case, since the lower-case text still finds ordinal 4.
    EXPECT_EQ(GetEnumValue(TypeInfo<TTypeFormatoData>(), "ddmmyyyy_sep"), 4);

    // Day and month are both below 13, so a day/month swap still yields a valid but different
    // date, and only the compared text or value reveals it.
    const TDateTime d = EncodeDate(2019, 3, 5);
    // The position in this array is the enum ordinal: entry 3 is the text for YYYYMM and entry 12
    // the one for MMDDYYYY_SEP. It must hold one entry for each ordinal up to YYMM, otherwise the
    // loop reads past its end.
    const char* texts[] = {"05032019", "20190305", "032019",  "201903", "05/03/2019", "2019/03/05",
                           "03/2019",  "2019/03",  "2019",    "03",     "05",         "03052019",
                           "03/05/2019", "0503",   "05/03",   "0305",   "03/05",      "1903"};
    // A format added after YYMM stays untested until this bound and texts[] are both extended.
    for (int f = 0; f <= int(YYMM); ++f) {
        auto fmt = TTypeFormatoData(f);
        EXPECT_EQ(FormataData(d, fmt), texts[f]) << f;
        EXPECT_EQ(TDateTime_QEV::GetParseToStr(d, fmt), texts[f]) << f;
        EXPECT_EQ(FormataData(0, fmt), "") << f;   // the zero date is empty
    }
    // Reading back: forms without a day give day 1.
    EXPECT_EQ(LeData("05/03/2019", DDMMYYYY_SEP).Val, d.Val);
    // This text would also parse day first, as 3 May. The format argument alone decides which
    // field is which.
    EXPECT_EQ(LeData("03/05/2019", MMDDYYYY_SEP).Val, d.Val);
    EXPECT_EQ(LeData("20190305", YYYYMMDD).Val, d.Val);
    EXPECT_EQ(LeData("05032019", DDMMYYYY).Val, d.Val);
    EXPECT_EQ(LeData("201903", YYYYMM).Val, EncodeDate(2019, 3, 1).Val);
    EXPECT_EQ(LeData("03/2019", MMYYYY_SEP).Val, EncodeDate(2019, 3, 1).Val);
    // A time after the date is accepted but dropped, so the result equals the plain day.
    EXPECT_EQ(LeData("05/03/2019 14:00:00", DDMMYYYY_SEP).Val, d.Val);
    // An edit mask left blank, with nothing but separators and spaces, counts as no date and gives
    // 0 instead of raising.
    EXPECT_EQ(LeData("  /  /    ", DDMMYYYY_SEP).Val, 0);
    EXPECT_EQ(LeData("", DDMMYYYY_SEP).Val, 0);
    // These cover an impossible day, the wrong separator, missing parts, seven digits without
    // separators, and letters. Only blank input is forgiven.
    for (const char* bad : {"31/02/2019", "2019-03-05", "5/3", "0503201", "ab/cd/efgh"})
        EXPECT_THROW(LeData(bad, DDMMYYYY_SEP), EConvertError) << bad;
    EXPECT_THROW(LeData("2019035", YYYYMMDD), EConvertError);

    // The database form is month first. The quotes belong to the result, and the zero date becomes
    // a bare null, so either answer can be placed straight into an SQL statement.
    EXPECT_EQ(GetDBDataQuoted(d), "'03/05/2019'");
    EXPECT_EQ(GetDBDataQuoted(0), "null");
    EXPECT_EQ(TDateTime_QEV::GetDBData(d), "03/05/2019");
}

TEST(QevDates, DateObjectSteps) {
    TComponent owner(nullptr);
    // The object is handed to owner and the test never deletes it itself. Each call below changes
    // this same object, so every expected value depends on the steps before it.
    auto* d = new TDateTime_QEV(&owner, EncodeDate(2024, 1, 31));
    EXPECT_EQ(d->GetData_DiaMesAno_ComBarra(), "31/01/2024");
    // A day the target month lacks is clamped to its last day, so 31 January becomes 29 February.
    // The original 31 is not remembered: one year later the date is 28 February.
    d->IncMes(1);
    EXPECT_EQ(d->GetParseToStr(), "29/02/2024");
    d->IncAno(1);
    EXPECT_EQ(d->GetParseToStr(), "28/02/2025");
    // 28/02/2025 plus two days crosses into March, and the text is month first here, so
    // "03/02/2025" means 2 March.
    d->IncDia(2);
    EXPECT_EQ(d->GetParseToStr(MMDDYYYY_SEP), "03/02/2025");
    d->DecDia(1);
    EXPECT_EQ(d->GetAnoMesBD(), 202503);
    EXPECT_EQ(d->GetDiaDaSemana(), 7);   // 01/03/2025 is a Saturday
    // GetDecMes returns a shifted date and leaves the object alone. The next line still finds the
    // last day of March, not of February.
    EXPECT_EQ(FormataData(d->GetDecMes(1), DDMMYYYY_SEP), "01/02/2025");
    EXPECT_EQ(FormataData(d->GetUltimoDia(), DDMMYYYY_SEP), "31/03/2025");
    EXPECT_EQ(d->GetParseToInt(YYYYMMDD), 20250301);
    EXPECT_FALSE(d->IsEmpty());
    // Without a format the text is read day first, while GetDBData writes month first.
    d->SetData("15/08/2023");
    EXPECT_EQ(d->GetDBData(), "08/15/2023");
    d->SetData("20231231", YYYYMMDD);
    EXPECT_EQ(d->GetParseToStr(), "31/12/2023");
    // Zero is the empty state: IsEmpty turns true and the text becomes "" rather than the
    // runtime's 30/12/1899.
    d->SetData(0);
    EXPECT_TRUE(d->IsEmpty());
    EXPECT_EQ(d->GetParseToStr(), "");

    TDateTime_QEV fromText(nullptr, "05/03/2019");
    EXPECT_EQ(fromText.GetData().Val, EncodeDate(2019, 3, 5).Val);
    // The same digits as a day-first 3 May are read as 5 March because the format is given
    // explicitly.
    TDateTime_QEV american(nullptr, "03/05/2019", tdDataBrasil, MMDDYYYY_SEP);
    EXPECT_EQ(american.GetData().Val, EncodeDate(2019, 3, 5).Val);
}

TEST(QevDates, ClassOperationsOnCompetences) {
    // A competence is the integer YYYYMM, so adding months has to carry into the year. For 202405
    // minus 17, counting from month zero gives 2024 * 12 + 4 - 17 = 24275, which is year 2022 and
    // remainder 11, hence 202212.
    struct { int ref, n, result; } add[] = {
        {202312, 1, 202401}, {202401, -1, 202312}, {202405, -17, 202212}, {202401, 0, 202401}, {202401, 24, 202601},
    };
    for (auto& c : add) EXPECT_EQ(TDateTime_QEV::GetAddMesRef(c.ref, c.n), c.result) << c.ref << " " << c.n;

    // The half day is ignored, and on the next line the zero date gives 0 instead of the
    // competence of December 1899.
    EXPECT_EQ(TDateTime_QEV::GetAnoMes(EncodeDate(2024, 2, 29) + 0.5), 202402);
    EXPECT_EQ(TDateTime_QEV::GetAnoMes(0), 0);
    EXPECT_EQ(TDateTime_QEV::GetDataPrimeiroDia(nullptr, 202402).Val, EncodeDate(2024, 2, 1).Val);
    EXPECT_EQ(TDateTime_QEV::GetDataUltimoDia(nullptr, 202402).Val, EncodeDate(2024, 2, 29).Val);   // no time part
    EXPECT_EQ(TDateTime_QEV::GetDataUltimoDia(nullptr, 202302).Val, EncodeDate(2023, 2, 28).Val);
    // Month 13 raises; it is not carried over into January of the next year.
    EXPECT_THROW(TDateTime_QEV::GetDataUltimoDia(nullptr, 202413), EConvertError);
    EXPECT_EQ(TDateTime_QEV::GetDateTime(nullptr, "05/03/2019").Val, EncodeDate(2019, 3, 5).Val);
    EXPECT_THROW(TDateTime_QEV::GetDateTime(nullptr, "35/03/2019"), EConvertError);
    EXPECT_EQ(TDateTime_QEV::GetYYYYMMDDToDate("20190305").Val, EncodeDate(2019, 3, 5).Val);
    // Eight zeros stand for an absent date and give 0, although no such calendar day exists.
    EXPECT_EQ(TDateTime_QEV::GetYYYYMMDDToDate("00000000").Val, 0);
    // Both ends count: November, December, January and February make 4.
    EXPECT_EQ(TDateTime_QEV::GetMesesReferenciaIni_para_RefFim(202311, 202402), 4);
    // The overload taking dates counts the calendar months touched, so two days within January
    // give 1. A reversed range gives 0, never a negative count.
    EXPECT_EQ(TDateTime_QEV::GetMesesReferenciaIni_para_RefFim(EncodeDate(2024, 1, 20), EncodeDate(2024, 1, 31)), 1);
    EXPECT_EQ(TDateTime_QEV::GetMesesReferenciaIni_para_RefFim(202402, 202311), 0);
}

TEST(QevDates, CompetenceObject) {
    // The object holds only the month. First and last day are derived from it, which is why the
    // leap year shows up as 29 in the checks that follow.
    TReferencia_QEV r(nullptr, 202402);
    EXPECT_EQ(r.GetPriDiaToStr(MMDDYYYY_SEP), "02/01/2024");
    EXPECT_EQ(r.GetUltDiaToStr(MMDDYYYY_SEP), "02/29/2024");
    EXPECT_EQ(r.GetUltDiaToStr(DDMMYYYY_SEP), "29/02/2024");
    EXPECT_EQ(r.GetUltDiaToInt(DD), 29);
    EXPECT_EQ(r.GetParseToStr(YYYYMM), "202402");
    EXPECT_EQ(r.GetParseToStr(MMYYYY_SEP), "02/2024");
    EXPECT_EQ(r.GetParseToInt(YYYYMM), 202402);
    EXPECT_EQ(r.GetPriDiaToDate().Val, EncodeDate(2024, 2, 1).Val);
    EXPECT_EQ(r.GetUltDiaToDate().Val, EncodeDate(2024, 2, 29).Val);
    // Steps carry across the year and accumulate: 202402 plus 11 is 202501, and taking 2 from that
    // gives 202411.
    r.IncMes(11);
    EXPECT_EQ(r.GetAnoMesDB(), 202501);
    r.DecMes(2);
    EXPECT_EQ(r.GetReferencia(), 202411);

    // Year and month are accepted in either order, with or without the slash. "202402" and
    // "022024" both have six digits and give the same competence, so the order has to be worked
    // out from the digits. Blank text gives 0.
    struct { const char* text; int ref; } parse[] = {{"02/2024", 202402}, {"2024/02", 202402}, {"202402", 202402},
                                                    {"022024", 202402}, {"12/1999", 199912}, {" ", 0}};
    for (auto& c : parse) {
        // The explicit std::string selects the text overload, since SetReferencia also takes an
        // integer.
        r.SetReferencia(std::string(c.text));
        EXPECT_EQ(r.GetReferencia(), c.ref) << c.text;
    }
    for (const char* bad : {"13/2024", "2024-02", "abc", "202413"}) EXPECT_THROW(r.SetReferencia(std::string(bad)), EConvertError) << bad;
    // The integer overload checks the month as well, and month 0 raises.
    EXPECT_THROW(r.SetReferencia(202400), EConvertError);

    TReferencia_QEV empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetPriDiaToStr(MMDDYYYY_SEP), "");
}

// ---------------------------------------------------------------- differences and rounding
TEST(QevNumbers, CalendarDifferences) {
    // The order of the arguments does not matter. By default one end is left out, giving 9, and
    // passing true counts both ends, giving 10.
    EXPECT_EQ(DaysBetween_QEV(EncodeDate(2024, 1, 10), EncodeDate(2024, 1, 1)), 9);
    EXPECT_EQ(DaysBetween_QEV(EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 10), true), 10);
    // Only 0.2 of a day passes between these two moments, yet the calendar day changes, so the
    // times must be dropped before subtracting.
    EXPECT_EQ(DaysBetween_QEV(EncodeDate(2024, 1, 2) + 0.1, EncodeDate(2024, 1, 1) + 0.9), 1);   // days, not spans

    struct { TDateTime now, then; int months; } months[] = {
        {EncodeDate(2023, 2, 28), EncodeDate(2023, 1, 31), 1},   // 31st runs to the month's end
        {EncodeDate(2023, 2, 27), EncodeDate(2023, 1, 31), 0},
        {EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 1), 1},     // the runtime's average month says 0
        {EncodeDate(2024, 2, 29), EncodeDate(2024, 1, 31), 1},
        {EncodeDate(2024, 4, 30), EncodeDate(2024, 3, 31), 1},
        {EncodeDate(2024, 6, 14), EncodeDate(2024, 1, 15), 4},
        {EncodeDate(2024, 1, 15), EncodeDate(2024, 6, 14), 4},
    };
    // A month is complete once the starting day of the month is reached again, or the month's last
    // day where that day is missing. From 31 January 2023 the 27th of February gives 0 and the
    // 28th gives 1, while 15 January to 14 June stops at 4.
    for (auto& c : months)
        EXPECT_EQ(MonthsBetween_QEV(c.now, c.then), c.months) << DateToStr(c.now) << " " << DateToStr(c.then);

    struct { TDateTime now, birth; int years; } ages[] = {
        {EncodeDate(2024, 6, 14), EncodeDate(2010, 6, 15), 13},
        {EncodeDate(2024, 6, 15), EncodeDate(2010, 6, 15), 14},
        {EncodeDate(2023, 2, 28), EncodeDate(2008, 2, 29), 15},
        {EncodeDate(2025, 3, 1), EncodeDate(2024, 3, 1), 1},     // the runtime's average year says 0
        {EncodeDate(2024, 2, 28), EncodeDate(2023, 3, 1), 0},
    };
    // A year completes on the birthday, so 14 June 2024 still gives 13 for someone born on 15 June
    // 2010. A birthday on 29 February completes on the 28th in a common year.
    for (auto& c : ages)
        EXPECT_EQ(YearsBetween_QEV(c.now, c.birth), c.years) << DateToStr(c.now) << " " << DateToStr(c.birth);
}

TEST(QevNumbers, RoundingCuttingAndDivision) {
    // Expected values are raw, in ten-thousandths. Ties go away from zero and are judged on the
    // decimal value: 1.005 gives 1.01 although the double lies slightly below it. 0.29 * 100 is a
    // hair under 29 and is still cut to 29, not 28. Asking for 9 decimals yields the four that the
    // type can hold.
    struct { double v; int dec; int64_t rounded, cut; } cases[] = {
        {1.005, 2, 10100, 10000},  {2.675, 2, 26800, 26700},  {-1.005, 2, -10100, -10000},
        {0.125, 2, 1300, 1200},    {1.0049, 2, 10000, 10000}, {2.5, 0, 30000, 20000},
        {-2.5, 0, -30000, -20000}, {0.29 * 100, 0, 290000, 290000}, {1.999, 2, 20000, 19900},
        {-1.999, 2, -20000, -19900}, {123.45678, 4, 1234568, 1234567}, {1.23456789, 9, 12346, 12345},
    };
    for (auto& c : cases) {
        EXPECT_EQ(ArredondaQEV(c.v, c.dec).Raw(), c.rounded) << c.v << " " << c.dec;
        EXPECT_EQ(CortaQEV(c.v, c.dec).Raw(), c.cut) << c.v << " " << c.dec;
    }
    // The Currency overload also sends ties away from zero. The runtime's RoundTo rounds half to
    // even and would turn 1.0050 into 1.00, so the two are not interchangeable.
    EXPECT_EQ(ArredondaQEV(Currency::FromRaw(10050), 2).Raw(), 10100);
    EXPECT_EQ(ArredondaQEV(Currency::FromRaw(-10050), 2).Raw(), -10100);
    EXPECT_EQ(CortaQEV(Currency::FromRaw(19999), 2).Raw(), 19900);

    // The third argument picks the direction: 1 rounds up, 0 to the nearest and 2 down. Rounding
    // up leaves an exact 22.0 unchanged.
    EXPECT_EQ(TNumeric_QEV::GetArredondaAcimaAbaixo(22.1, 0, 1).Raw(), 230000);
    EXPECT_EQ(TNumeric_QEV::GetArredondaAcimaAbaixo(22.0, 0, 1).Raw(), 220000);
    EXPECT_EQ(TNumeric_QEV::GetArredondaAcimaAbaixo(22.5, 0, 0).Raw(), 230000);
    EXPECT_EQ(TNumeric_QEV::GetArredondaAcimaAbaixo(22.9, 0, 2).Raw(), 220000);

    // A zero divisor returns the third argument, or 0 when it is omitted, whereas Currency's own
    // division operator raises.
    EXPECT_EQ(Divide(1.0, 0.0), 0);
    EXPECT_EQ(Divide(1.0, 0.0, 7.0), 7);
    // Integer arguments are not divided as integers, which would give 0.
    EXPECT_DOUBLE_EQ(Divide(1, 4), 0.25);
    EXPECT_EQ(Divide(Currency(1), Currency(0), Currency(5)), Currency(5));
    EXPECT_EQ(Divide(Currency(1), Currency(3)).Raw(), 3333);

    // The text uses a dot and drops trailing zeros, down to the single raw unit -0.0001.
    EXPECT_EQ(TNumeric_QEV::GetValorDB(Currency(1234.5)), "1234.5");
    EXPECT_EQ(TNumeric_QEV::GetValorDB(Currency(10)), "10");
    EXPECT_EQ(TNumeric_QEV::GetValorDB(Currency::FromRaw(-1)), "-0.0001");
    EXPECT_EQ(TNumeric_QEV::GetValorDB(0.1), "0.1");
    EXPECT_EQ(TCurrency_QEV::GetValorDB(Currency(-3)), "-3");
}

// ---------------------------------------------------------------- text helpers
TEST(QevText, ZeroFillAndPadding) {
    EXPECT_EQ(TString_QEV::GetStrZero(42, 5), "00042");
    // The sign takes one place of the width and comes before the zeros.
    EXPECT_EQ(TString_QEV::GetStrZero(-42, 5), "-0042");
    EXPECT_EQ(TString_QEV::GetStrZero(123456, 3), "123456");   // not cut
    // The width includes the decimal point and the decimals: "0001230.50" is ten characters in
    // all.
    EXPECT_EQ(TString_QEV::GetStrZero(1230.5, 10, 2), "0001230.50");
    EXPECT_EQ(TString_QEV::GetStrZero(1230.5, 12, 2), "000001230.50");
    // Currency holds 1.005 exactly as raw 10050, a true tie, so two decimals give 1.01.
    EXPECT_EQ(TString_QEV::GetStrZero(Currency(1.005), 8, 2), "00001.01");
    EXPECT_EQ(TString_QEV::GetStrZero(Currency(-10), 8, 2), "-0010.00");
    EXPECT_EQ(TString_QEV::GetStrZero(Currency(7.5), 3, 0), "008");

    EXPECT_EQ(TString_QEV::GetPreencheEsquerda("ab", 5, '0'), "000ab");
    EXPECT_EQ(TString_QEV::GetPreencheEsquerda("abcdef", 3, '0'), "abcdef");
    // Width counts characters, not bytes. Both letters take two bytes in UTF-8, so a count of
    // bytes would already reach 4 and add no spaces.
    EXPECT_EQ(TString_QEV::GetPreencheEsquerda("çã", 4), "  çã");
    // The cutting variants drop characters on the side they pad: left padding keeps the end,
    // "def", and right padding keeps the beginning, "João".
    EXPECT_EQ(TString_QEV::GetPreencheEsquerdaCortando("abcdef", 3, '0'), "def");
    EXPECT_EQ(TString_QEV::GetPreencheEsquerdaCortando("12", 4, "0"), "0012");
    EXPECT_EQ(TString_QEV::GetPreencheDireita("abc", 2), "abc");
    EXPECT_EQ(TString_QEV::GetPreencheDireita("João", 6, '*'), "João**");
    EXPECT_EQ(TString_QEV::GetPreencheDireitaCortando("João", 6), "João  ");
    EXPECT_EQ(TString_QEV::GetPreencheDireitaCortando("Joãozinho", 4), "João");
    EXPECT_EQ(TString_QEV::GetPreencheDireitaCortando("x", 0), "");
}

TEST(QevText, CleaningMasksAndReplacing) {
    EXPECT_EQ(TString_QEV::GetRetornaSoNumeros("(11) 9876-5432"), "1198765432");
    EXPECT_EQ(TString_QEV::GetTiraAcentos("Açaí São"), "Acai Sao");
    EXPECT_EQ(TString_QEV::GetTiraTodosSinais("123.456.789-01"), "12345678901");
    // Accented letters stay while the ordinal sign and the dash go. Removing the dash leaves the
    // spaces on both sides of it, hence the double space.
    EXPECT_EQ(TString_QEV::GetTiraTodosSinais("Nº 12, ap. 3 – Ação"), "N 12 ap 3  Ação");
    // The replacement is plain text substitution, case-sensitive unless the last argument is true.
    // It does not stop at name boundaries, so the start of BDCODEMP2 is replaced too.
    EXPECT_EQ(TString_QEV::GetStrTran("bdcodemp = 1 and BDCODEMP2", "BDCODEMP", "X.BDCODEMP"),
              "bdcodemp = 1 and X.BDCODEMP2");
    EXPECT_EQ(TString_QEV::GetStrTran("bdcodemp = 1 and BDCODEMP2", "BDCODEMP", "X.BDCODEMP", true),
              "X.BDCODEMP = 1 and X.BDCODEMP2");
    EXPECT_EQ(TString_QEV::GetStrTran("ferias e Ferias", "ferias", "férias"), "férias e Ferias");

    EXPECT_EQ(TString_QEV::GetMascara(1234.5, 18, 2), "          1.234,50");
    // The width only pads. With four decimals the text is already longer than 3 and is returned
    // whole.
    EXPECT_EQ(TString_QEV::GetMascara(0.05, 3, 4), "0,0500");
    EXPECT_EQ(TString_QEV::GetMascara(Currency(-1234567.891), 0, 2), "-1.234.567,89");
    EXPECT_EQ(TString_QEV::GetMascara(1234.5, 18, 8), "    1.234,50000000");
    EXPECT_EQ(TString_QEV::GetStrToMascara(1500, 7, 2), "1.500,00");
    // The decimals are read as minutes, not as a fraction of an hour: 8.3 is 08:30 rather than
    // 08:18, and 44.05 is 44:05.
    EXPECT_EQ(TString_QEV::GetStrToMascaraHora(8.3), "08:30");
    EXPECT_EQ(TString_QEV::GetStrToMascaraHora(Currency(44.05)), "44:05");
    EXPECT_EQ(TString_QEV::GetStrToMascaraHora(0.0), "00:00");
    EXPECT_EQ(TString_QEV::GetStrValorVirgula(1230.5, 12), "000001230,50");
    // The text is taken up to the semicolon, without the surrounding space.
    EXPECT_EQ(TString_QEV::GetPrimeiroEmail(" a@x.com; b@y.com"), "a@x.com");
    EXPECT_EQ(TString_QEV::GetPrimeiroEmail(""), "");

    TString_QEV holder(nullptr, "123");
    EXPECT_EQ(holder.GetValor(), "123");
    EXPECT_EQ(holder.ClassName(), "TString_QEV");
}

TEST(QevText, SqlFragments) {
    struct { const char* filtro; const char* esperado; } emp[] = {
        {"BDCODEMP = 1", "X.BDCODEMP = 1"},
        {"bdcodemp in (1,2)", "X.BDCODEMP in (1,2)"},
        {"Y.BDCODEMP = 3", "Y.BDCODEMP = 3"},                      // already qualified
        {"BDCODEMPX = 4 and BDNOME = 'BDCODEMP'", "BDCODEMPX = 4 and BDNOME = 'BDCODEMP'"},
        {"(BDCODEMP=1 or BDCODEMP=2)", "(X.BDCODEMP=1 or X.BDCODEMP=2)"},
        {"", ""},
    };
    // Unlike GetStrTran, this one matches whole names regardless of case, and it leaves qualified
    // names and quoted text as they are.
    for (auto& c : emp) EXPECT_EQ(AnsiReplaceStrEmpresa(c.filtro, "BDCODEMP", "X.BDCODEMP"), c.esperado) << c.filtro;

    // An employee filter onto the column of the joined table: the condition's own level only, a
    // sub-select keeping its columns (aliased or not), quoted texts untouched.
    struct { const char* filtro; const char* esperado; } col[] = {
        {"BDCODCOL = 5", "DEP.BDCODCOL = 5"},
        {"bdcodcol in (1, 2)", "DEP.BDCODCOL in (1, 2)"},
        {"BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')",
         "DEP.BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')"},
        {"BDCODCOL IN ( SELECT BDCODCOL FROM TEMP_FILTRO_COLCON_REL WHERE BDCOMP = 'EDCOL')",
         "DEP.BDCODCOL IN ( SELECT BDCODCOL FROM TEMP_FILTRO_COLCON_REL WHERE BDCOMP = 'EDCOL')"},
        {"(BDCODCOL = 1 or BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = ')('))",
         "(DEP.BDCODCOL = 1 or DEP.BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = ')('))"},
        {"BDCODCOL in (select BDCODCOL from X where BDCODCOL in (select BDCODCOL from Y)) and BDCODCOL > 0",
         "DEP.BDCODCOL in (select BDCODCOL from X where BDCODCOL in (select BDCODCOL from Y)) and DEP.BDCODCOL > 0"},
        {"F.BDCODCOL = 2 and \"BDCODCOL\" = 3", "F.BDCODCOL = 2 and \"BDCODCOL\" = 3"},
        {"BDCODCOL in (selecta)", "DEP.BDCODCOL in (selecta)"},
        {"BDCODCOL in (select", "DEP.BDCODCOL in (select"},
        {"", ""},
    };
    // A parenthesis inside quotes must not change the nesting depth, which the ')(' row checks.
    // "selecta" is not taken for a sub-select, an unclosed one is still left alone, and a name in
    // double quotes keeps its form.
    for (auto& c : col) EXPECT_EQ(QualificaCampoExterno(c.filtro, "BDCODCOL", "DEP.BDCODCOL"), c.esperado) << c.filtro;

    std::string where;
    AddCondWhere(where, "  ");
    // A blank condition must add nothing. Otherwise the next one would be joined with "and" to a
    // clause that has no first condition.
    EXPECT_EQ(where, "");
    AddCondWhere(where, "bdcodemp = 1");
    AddCondWhere(where, "bdcodcol = 2");
    EXPECT_EQ(where, "where bdcodemp = 1 and bdcodcol = 2");

    EXPECT_EQ(StrNull(""), "null");
    EXPECT_EQ(StrNull("  "), "null");
    EXPECT_EQ(StrNull("BDCODEMP = 1"), "'BDCODEMP = 1'");
    // Inner apostrophes are doubled so that the whole filter can be stored as one SQL literal.
    EXPECT_EQ(StrNull("BDNOME = 'X'"), "'BDNOME = ''X'''");
    // This replacement is case-sensitive: the capital A stays.
    EXPECT_EQ(StrTran("aAa", "a", "b"), "bAb");
    EXPECT_EQ(iif(true, 1, 2), 1);
    EXPECT_EQ(iif(false, "sim", "não"), "não");
    EXPECT_EQ(fIf(false, std::string("a"), std::string("b")), "b");
}
