/*
 * Converts between calendar fields, text and TDateTime, a double whose whole part counts days from
 * 30/12/1899 and whose fraction, taken without its sign, is the time of day. Dates pass through a
 * day number where 01/01/0001 is 1, and times through whole milliseconds, so decoding, comparing
 * and spans share the same rounding. Recoding and month arithmetic decode a value, change its
 * fields and encode it again, which leaves range checks to the encoders. Formatting decodes once
 * and walks a pattern, while parsing moves a small scanner over the text and ends in the same
 * encoders. Names, separators and patterns are fixed here in Brazilian Portuguese form.
 */
#include "framework/DateUtils.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// With this offset 30/12/1899 has day number 693594 and so becomes the value 0; 01/01/1900 has
// 693596 and becomes 2.
constexpr int64_t DateDelta = 693594;   // days from 01/01/0001 to 30/12/1899
constexpr int64_t MSecsDay = 86400000;

// Days of the year that precede each month, with the row chosen by leap year. Months index it from
// 1, so column 0 is only filler; 1 March is 59 + 1 = 60 in a common year and 60 + 1 = 61 in a leap
// year.
constexpr int kDaysBefore[2][13] = {{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// Name tables are zero-based while months and weekdays count from 1, so lookups subtract 1.
const char* const kShortMonth[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                     "jul", "ago", "set", "out", "nov", "dez"};
const char* const kLongMonth[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                    "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// Sunday comes first to match DayOfWeek, where 1 is Sunday; the Monday-based DayOfTheWeek would
// pick the wrong name.
const char* const kShortDay[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char* const kLongDay[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};

constexpr const char* ShortDateFormat = "dd/mm/yyyy";
// The quotes keep the letters of "de" from being read as day tokens. 01/01/2024 gives
// "segunda-feira, 1 de janeiro de 2024".
constexpr const char* LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
constexpr const char* ShortTimeFormat = "hh:nn";
constexpr const char* LongTimeFormat = "hh:nn:ss";
constexpr char DateSeparator = '/';
constexpr char TimeSeparator = ':';

// Day number counted from 01/01/0001 = 1.
int64_t DayNumber(TDateTime D) { return DateDelta + int64_t(std::trunc(D.Val)); }

// Milliseconds of the time of day, rounded to the nearest millisecond.
int64_t TimeMs(TDateTime D) {
    // The fraction is a magnitude even for negative values: -1.25 is day -1 (29/12/1899) at 06:00,
    // not 18:00 of the day before.
    double f = std::fabs(D.Val - std::trunc(D.Val));
    int64_t ms = std::llround(f * double(MSecsDay));
    // A fraction just under 1 can round up to a full day. It is held at 23:59:59.999, because the
    // day number was truncated separately and would not carry over.
    return ms >= MSecsDay ? MSecsDay - 1 : ms;
}

// Gives a count that rises with real time. The raw doubles do not before 30/12/1899: -1.25 is six
// hours later than -1.0 although it is the smaller number.
int64_t DateTimeToMilliseconds(TDateTime D) { return DayNumber(D) * MSecsDay + TimeMs(D); }

// Splits a day number into year, month and day by removing whole 400, 100, 4 and 1 year cycles.
// Numbers below 1 have no date here and give zeros in all three fields, which callers may receive.
void DecodeDayNumber(int64_t T, int& Y, int& M, int& Day) {
    // T: days since 01/01/0001 = 1
    if (T <= 0) {
        Y = M = Day = 0;
        return;
    }
    // Cycle lengths in days: 365, 1461, 36524 and 146097. A century loses one leap day, and the
    // 400-year cycle gets one back.
    constexpr int64_t D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
    int64_t t = T - 1;
    int64_t y = 1;
    while (t >= D400) { t -= D400; y += 400; }
    int64_t i = t / D100, d = t % D100;
    // The last day of a 400-year cycle would otherwise fall into a fifth century. For 31/12/0400,
    // t is 146096, so i is 4 and d is 0; stepping back gives i = 3 and d = 36524.
    if (i == 4) { --i; d += D100; }
    y += i * 100;
    i = d / D4; d = d % D4;
    y += i * 4;
    i = d / D1; d = d % D1;
    // The same correction for the last day of a four-year cycle: 1460 / 365 gives 4, which must
    // become the fourth year with d = 365, that is 31 December of a leap year.
    if (i == 4) { --i; d += D1; }
    y += i;
    const int leap = IsLeapYear(int(y)) ? 1 : 0;
    int m = 1;
    while (m < 12 && d >= kDaysBefore[leap][m + 1]) ++m;
    Y = int(y);
    M = m;
    Day = int(d - kDaysBefore[leap][m]) + 1;
}

// Zero-fills the digits only; the minus sign is added afterwards and does not count towards the
// width, so Pad(-5, 2) is "-05".
std::string Pad(int v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// The raising helpers serve the StrTo functions that must return a value; the Try and Def forms
// report a failed parse without them.
[[noreturn]] void RaiseInvalidDate(const std::string& S) {
    throw EConvertError("'" + S + "' não é uma data válida");
}
[[noreturn]] void RaiseInvalidTime(const std::string& S) {
    throw EConvertError("'" + S + "' não é uma hora válida");
}
[[noreturn]] void RaiseInvalidDateTime(const std::string& S) {
    throw EConvertError("'" + S + "' não é uma data e hora válida");
}

}  // namespace

// ============================================================== calendar
bool IsLeapYear(int Year) { return (Year % 4 == 0) && ((Year % 100 != 0) || (Year % 400 == 0)); }

// A month outside 1 to 12 gives 0 instead of reading past the table. EndOfAMonth passes that 0 on
// as the day, and EncodeDate then throws.
int DaysInAMonth(int Year, int Month) {
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return (Month == 2 && IsLeapYear(Year)) ? 29 : kDays[Month];
}

int DaysInMonth(TDateTime D) { return DaysInAMonth(YearOf(D), MonthOf(D)); }

int DaysInYear(TDateTime D) { return IsLeapYear(YearOf(D)) ? 366 : 365; }

// Limits years to 1 through 9999, so the encoders refuse anything outside that range even when
// arithmetic such as IncMonth arrives there.
bool IsValidDate(int Year, int Month, int Day) {
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInAMonth(Year, Month);
}

bool IsValidTime(int Hour, int Min, int Sec, int MSec) {
    return Hour >= 0 && Hour < 24 && Min >= 0 && Min < 60 && Sec >= 0 && Sec < 60 && MSec >= 0 && MSec < 1000;
}

// Leaves Date untouched on failure. The day number is the days of the full years before Year,
// including their leap days, plus the days before the month, plus Day.
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) {
    if (!IsValidDate(Year, Month, Day)) return false;
    const int64_t i = Year - 1;
    int64_t days = i * 365 + i / 4 - i / 100 + i / 400 + kDaysBefore[IsLeapYear(Year) ? 1 : 0][Month] + Day;
    Date = double(days - DateDelta);
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
    TDateTime d;
    if (!TryEncodeDate(Year, Month, Day, d))
        throw EConvertError("Argumento inválido para codificar data (" + std::to_string(Day) + "/" +
                            std::to_string(Month) + "/" + std::to_string(Year) + ")");
    return d;
}

// Stores the time as a fraction of a day, at least 0 and below 1: 06:00 is 21600000 / 86400000 =
// 0.25. Time is left untouched on failure.
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time) {
    if (!IsValidTime(Hour, Min, Sec, MSec)) return false;
    Time = double(int64_t(Hour) * 3600000 + int64_t(Min) * 60000 + int64_t(Sec) * 1000 + MSec) / double(MSecsDay);
    return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
    TDateTime t;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, t)) throw EConvertError("Argumento inválido para codificar hora");
    return t;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec) {
    TDateTime d = EncodeDate(Year, Month, Day);
    TDateTime t = EncodeTime(Hour, Min, Sec, MSec);
    // Before 30/12/1899 the time must move the value away from zero, since TimeMs reads the
    // fraction without its sign. 29/12/1899 06:00 is -1 - 0.25 = -1.25.
    return d.Val >= 0 ? d.Val + t.Val : d.Val - t.Val;
}

void DecodeDate(TDateTime D, int& Year, int& Month, int& Day) { DecodeDayNumber(DayNumber(D), Year, Month, Day); }

void DecodeDate(TDateTime D, Word& Year, Word& Month, Word& Day) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    Year = Word(y);
    Month = Word(m);
    Day = Word(d);
}

// Works from the rounded millisecond count, so the four fields agree with each other and no field
// can round up to 60 or 1000 by itself.
void DecodeTime(TDateTime D, int& Hour, int& Min, int& Sec, int& MSec) {
    int64_t ms = TimeMs(D);
    Hour = int(ms / 3600000);
    Min = int(ms / 60000 % 60);
    Sec = int(ms / 1000 % 60);
    MSec = int(ms % 1000);
}

void DecodeTime(TDateTime D, Word& Hour, Word& Min, Word& Sec, Word& MSec) {
    int h, n, s, z;
    DecodeTime(D, h, n, s, z);
    Hour = Word(h);
    Min = Word(n);
    Sec = Word(s);
    MSec = Word(z);
}

void DecodeDateTime(TDateTime D, Word& Year, Word& Month, Word& Day, Word& Hour, Word& Min, Word& Sec,
                    Word& MSec) {
    DecodeDate(D, Year, Month, Day);
    DecodeTime(D, Hour, Min, Sec, MSec);
}

int YearOf(TDateTime D) { int y, m, d; DecodeDate(D, y, m, d); return y; }
int MonthOf(TDateTime D) { int y, m, d; DecodeDate(D, y, m, d); return m; }
int DayOf(TDateTime D) { int y, m, d; DecodeDate(D, y, m, d); return d; }
int HourOf(TDateTime D) { return int(TimeMs(D) / 3600000); }
int MinuteOf(TDateTime D) { return int(TimeMs(D) / 60000 % 60); }
int SecondOf(TDateTime D) { return int(TimeMs(D) / 1000 % 60); }
int MilliSecondOf(TDateTime D) { return int(TimeMs(D) % 1000); }

// Truncation goes towards zero, which matches the signed day plus unsigned time layout; a floor
// would move negative values with a time to the previous day.
TDateTime DateOf(TDateTime D) { return std::trunc(D.Val); }
TDateTime TimeOf(TDateTime D) { return std::fabs(D.Val - std::trunc(D.Val)); }

namespace {
// A date with the time of day of another moment, as the runtime joins them.
TDateTime WithTimeOf(TDateTime NewDate, TDateTime Source) {
    double t = std::fabs(Source.Val - std::trunc(Source.Val));
    // Same sign rule as in EncodeDateTime, so the time survives a move across 30/12/1899 in either
    // direction.
    return NewDate.Val >= 0 ? NewDate.Val + t : NewDate.Val - t;
}
}  // namespace

// Keeps the time of day. A day that the month lacks is not clamped: EncodeDate throws, unlike in
// IncMonth.
TDateTime RecodeDay(TDateTime D, int Day) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    return WithTimeOf(EncodeDate(y, m, Day), D);
}

TDateTime RecodeTime(TDateTime D, int Hour, int Min, int Sec, int MSec) {
    TDateTime t = EncodeTime(Hour, Min, Sec, MSec);
    double day = std::trunc(D.Val);
    return day >= 0 ? day + t.Val : day - t.Val;
}

// Returns 1 for Sunday to 7 for Saturday. Day 0 was a Saturday: (0 + 6) % 7 + 1 = 7. The double
// modulo keeps the remainder between 0 and 6 for negative days.
int DayOfWeek(TDateTime D) {
    int64_t t = int64_t(std::trunc(D.Val));
    return int(((t % 7 + 7) % 7 + 6) % 7) + 1;
}

// Returns 1 for Monday to 7 for Sunday, the numbering that the ISO week formula needs; day 0, a
// Saturday, gives (0 + 5) % 7 + 1 = 6.
int DayOfTheWeek(TDateTime D) {
    int64_t t = int64_t(std::trunc(D.Val));
    return int(((t % 7 + 7) % 7 + 5) % 7) + 1;
}

int DayOfTheYear(TDateTime D) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    return kDaysBefore[IsLeapYear(y) ? 1 : 0][m] + d;
}

// Returns the week and sets AYear to the year that owns it, which can differ from the calendar
// year around 1 January.
int WeekOfTheYear(TDateTime D, int& AYear) {
    // ISO 8601: weeks start on Monday; week 1 holds the year's first Thursday.
    int y, m, d;
    DecodeDate(D, y, m, d);
    const int doy = kDaysBefore[IsLeapYear(y) ? 1 : 0][m] + d;
    const int dow = DayOfTheWeek(D);
    int week = (doy - dow + 10) / 7;
    AYear = y;
    // The date belongs to the last week of the previous year. 01/01/2021 is a Friday: (1 - 5 + 10)
    // / 7 = 0, so 31/12/2020 is asked instead and gives 53. The call goes only one level deep,
    // because that 31 December is a Thursday, Friday or Saturday and lies in its own year's last
    // week.
    if (week < 1) {
        AYear = y - 1;
        TDateTime dec31 = EncodeDate(y - 1, 12, 31);
        int yy;
        return WeekOfTheYear(dec31, yy);
    }
    const int daysInYear = IsLeapYear(y) ? 366 : 365;
    // Fewer days remain than are needed to reach this week's Thursday, so the week is the first of
    // next year. 31/12/2024 is a Tuesday: week is (366 - 2 + 10) / 7 = 53, and 0 < 2 holds.
    if (week == 53 && (daysInYear - doy) < (4 - dow)) {
        AYear = y + 1;
        return 1;
    }
    return week;
}

int WeekOfTheYear(TDateTime D) {
    int y;
    return WeekOfTheYear(D, y);
}

// Moves by calendar months, keeps the time and shortens the day when the target month is too
// short. 31/01/2024 plus 1 gives total 24289, thus year 2024 and month 2, and the day drops from
// 31 to 29. Going back a month then gives 29/01, not 31/01.
TDateTime IncMonth(TDateTime D, int NumberOfMonths) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    int64_t total = int64_t(y) * 12 + (m - 1) + NumberOfMonths;
    int ny = int(total / 12), nm = int(total % 12) + 1;
    if (nm < 1) { nm += 12; --ny; }
    int dim = DaysInAMonth(ny, nm);
    if (d > dim) d = dim;
    return WithTimeOf(EncodeDate(ny, nm, d), D);
}

// Counts as 12 months a year, so 29/02/2024 plus 1 becomes 28/02/2025 through the clamp in
// IncMonth.
TDateTime IncYear(TDateTime D, int NumberOfYears) { return IncMonth(D, NumberOfYears * 12); }
TDateTime IncDay(TDateTime D, int NumberOfDays) { return D.Val + NumberOfDays; }
TDateTime IncWeek(TDateTime D, int NumberOfWeeks) { return D.Val + NumberOfWeeks * 7.0; }
// This and the next two scale the value to the unit, add the whole count and divide once, rather
// than adding a fraction such as 1/24 that a double cannot hold exactly.
TDateTime IncHour(TDateTime D, int64_t N) { return (D.Val * HoursPerDay + double(N)) / HoursPerDay; }
TDateTime IncMinute(TDateTime D, int64_t N) { return (D.Val * MinsPerDay + double(N)) / MinsPerDay; }
TDateTime IncSecond(TDateTime D, int64_t N) { return (D.Val * SecsPerDay + double(N)) / SecsPerDay; }

TDateTime StartOfTheMonth(TDateTime D) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime EndOfTheMonth(TDateTime D) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    return EndOfAMonth(y, m);
}

TDateTime StartOfAMonth(int Year, int Month) { return EncodeDate(Year, Month, 1); }

// The end is inclusive: the last day at 23:59:59.999, the largest time that TimeMs can return.
TDateTime EndOfAMonth(int Year, int Month) {
    return EndOfTheDay(EncodeDate(Year, Month, DaysInAMonth(Year, Month)));
}

TDateTime StartOfTheYear(TDateTime D) { return EncodeDate(YearOf(D), 1, 1); }
TDateTime EndOfTheYear(TDateTime D) { return EndOfTheDay(EncodeDate(YearOf(D), 12, 31)); }
TDateTime StartOfTheDay(TDateTime D) { return std::trunc(D.Val); }
TDateTime EndOfTheDay(TDateTime D) { return RecodeTime(D, 23, 59, 59, 999); }

// ============================================================== spans
namespace {
// Absolute distance, so the order of the arguments does not matter to any of the span functions
// built on it.
int64_t MilliSecondsBetween(TDateTime ANow, TDateTime AThen) {
    int64_t a = DateTimeToMilliseconds(ANow), b = DateTimeToMilliseconds(AThen);
    return a > b ? a - b : b - a;
}
}  // namespace

double DaySpan(TDateTime ANow, TDateTime AThen) { return double(MilliSecondsBetween(ANow, AThen)) / double(MSecsDay); }
// Counts complete 24-hour periods, not changes of date: 23:00 to 01:00 on the next day gives 0.
// The other integer spans drop their remainder in the same way.
int64_t DaysBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / MSecsDay; }
int64_t WeeksBetween(TDateTime ANow, TDateTime AThen) { return DaysBetween(ANow, AThen) / 7; }
// Uses the mean month, 365.25 / 12 = 30.4375 days, rather than the calendar: 31 days give 1 and 28
// days give 0, even from 1 February to 1 March.
int MonthsBetween(TDateTime ANow, TDateTime AThen) { return int(std::trunc(DaySpan(ANow, AThen) / 30.4375)); }
// Uses the mean year, so a span of exactly 365 days gives 0 and one of 366 days gives 1.
int YearsBetween(TDateTime ANow, TDateTime AThen) { return int(std::trunc(DaySpan(ANow, AThen) / 365.25)); }
int64_t HoursBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / 3600000; }
int64_t MinutesBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / 60000; }
int64_t SecondsBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / 1000; }

// Compares day numbers only; two moments on the same date are equal whatever their times.
int CompareDate(TDateTime A, TDateTime B) {
    int64_t a = DayNumber(A), b = DayNumber(B);
    return a < b ? -1 : a > b ? 1 : 0;
}

// Compares whole milliseconds, so values that differ only by floating-point noise below that
// resolution normally count as equal.
int CompareDateTime(TDateTime A, TDateTime B) {
    int64_t a = DateTimeToMilliseconds(A), b = DateTimeToMilliseconds(B);
    return a < b ? -1 : a > b ? 1 : 0;
}

bool SameDate(TDateTime A, TDateTime B) { return CompareDate(A, B) == 0; }

// ============================================================== clock
TDateTime Now() {
    using namespace std::chrono;
    auto tp = system_clock::now();
    std::time_t t = system_clock::to_time_t(tp);
    std::tm lt{};
    // Local time, written into a buffer of our own; the plain localtime would use shared storage.
    localtime_r(&t, &lt);
    int ms = int(duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000);
    TDateTime d = EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday);
    // A leap second can arrive as tm_sec 60, which IsValidTime refuses, so it is held at 59 to
    // keep EncodeTime from throwing.
    return d.Val + EncodeTime(lt.tm_hour, lt.tm_min, std::min(lt.tm_sec, 59), ms).Val;
}

TDateTime Date() { return std::trunc(Now().Val); }
TDateTime Time() { return TimeOf(Now()); }

// ============================================================== FormatDateTime
namespace {

// Fields decoded once by FormatDateTime and shared by nested patterns. Dow follows DayOfWeek, 1 to
// 7 with Sunday first.
struct TParts {
    int Y, M, D, H, N, S, Z, Dow;
};

void AppendFormat(std::string& out, const char* fmt, size_t flen, TDateTime Value, const TParts& p, int depth);

// Looks through the whole pattern in advance, because an hour token usually stands before the
// marker that turns it into a 12-hour value. Quoted text is skipped, so a quoted "am/pm" has no
// effect.
bool HasAmPm(const char* f, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        char c = f[i];
        if (c == '"' || c == '\'') {
            ++i;
            while (i < n && f[i] != c) ++i;
            continue;
        }
        if ((c == 'a' || c == 'A') && i + 2 < n) {
            if ((n - i >= 5 && strncasecmp(f + i, "am/pm", 5) == 0) || (n - i >= 3 && strncasecmp(f + i, "a/p", 3) == 0) ||
                (n - i >= 4 && strncasecmp(f + i, "ampm", 4) == 0))
                return true;
        }
    }
    return false;
}

// Appends Value to out by reading the pattern one token at a time; letters work in either case.
// Tokens that stand for a preset pattern call this again with depth + 1, and the limit bounds that
// nesting.
void AppendFormat(std::string& out, const char* f, size_t n, TDateTime Value, const TParts& p, int depth) {
    if (depth > 2) return;
    // Judged for each pattern separately, so a preset expanded by "t" or "c" does not see a marker
    // in the outer pattern and stays on 24 hours.
    const bool ampm = HasAmPm(f, n);
    char last = ' ';
    size_t i = 0;
    while (i < n) {
        char c = f[i];
        char up = char(std::toupper(static_cast<unsigned char>(c)));
        if (up >= 'A' && up <= 'Z') {
            // An m run right after an hour token means minutes. Separators and quoted text do not
            // change last, so in "hh:mm" the mm is minutes, while in "dd/mm" it is the month.
            if (up == 'M' && (last == 'H')) up = 'N';
            last = up;
        }
        size_t cnt = 1;
        auto countRun = [&](char ch) {
            cnt = 1;
            while (i + cnt < n && std::toupper(static_cast<unsigned char>(f[i + cnt])) == ch) ++cnt;
        };
        switch (up) {
            case 'Y':
                countRun('Y');
                out += cnt <= 2 ? Pad(p.Y % 100, 2) : Pad(p.Y, 4);
                i += cnt;
                break;
            case 'M':
                countRun('M');
                // The month is 0 when the day number was below 1; the long forms then add nothing
                // instead of indexing before the table.
                if (cnt == 1) out += std::to_string(p.M);
                else if (cnt == 2) out += Pad(p.M, 2);
                else if (cnt == 3) out += p.M >= 1 ? kShortMonth[p.M - 1] : "";
                else out += p.M >= 1 ? kLongMonth[p.M - 1] : "";
                i += cnt;
                break;
            case 'N':
                // Counts the letter actually written, since this case is also reached by an m that
                // was turned into N.
                countRun(char(std::toupper(static_cast<unsigned char>(c))));
                out += cnt == 1 ? std::to_string(p.N) : Pad(p.N, 2);
                i += cnt;
                break;
            case 'D':
                countRun('D');
                // One to four letters go from the bare number to the full weekday name; five
                // expand to the short date and six or more to the long date.
                if (cnt == 1) out += std::to_string(p.D);
                else if (cnt == 2) out += Pad(p.D, 2);
                else if (cnt == 3) out += kShortDay[p.Dow - 1];
                else if (cnt == 4) out += kLongDay[p.Dow - 1];
                else if (cnt == 5) AppendFormat(out, ShortDateFormat, std::strlen(ShortDateFormat), Value, p, depth + 1);
                else AppendFormat(out, LongDateFormat, std::strlen(LongDateFormat), Value, p, depth + 1);
                i += cnt;
                break;
            case 'H': {
                countRun('H');
                int h = p.H;
                if (ampm) {
                    // Midnight and noon both show as 12: 0 % 12 and 12 % 12 are 0, while 15
                    // becomes 3.
                    h %= 12;
                    if (h == 0) h = 12;
                }
                out += cnt == 1 ? std::to_string(h) : Pad(h, 2);
                i += cnt;
                break;
            }
            case 'S':
                countRun('S');
                out += cnt == 1 ? std::to_string(p.S) : Pad(p.S, 2);
                i += cnt;
                break;
            case 'Z':
                countRun('Z');
                out += cnt < 3 ? std::to_string(p.Z) : Pad(p.Z, 3);
                i += cnt;
                break;
            case 'T':
                countRun('T');
                if (cnt == 1) AppendFormat(out, ShortTimeFormat, std::strlen(ShortTimeFormat), Value, p, depth + 1);
                else AppendFormat(out, LongTimeFormat, std::strlen(LongTimeFormat), Value, p, depth + 1);
                i += cnt;
                break;
            case 'C':
                AppendFormat(out, ShortDateFormat, std::strlen(ShortDateFormat), Value, p, depth + 1);
                // At exactly midnight only the date is written, so DateTimeToStr gives no time for
                // such a value.
                if (p.H != 0 || p.N != 0 || p.S != 0 || p.Z != 0) {
                    out.push_back(' ');
                    AppendFormat(out, LongTimeFormat, std::strlen(LongTimeFormat), Value, p, depth + 1);
                }
                i += 1;
                break;
            case 'A':
                if (n - i >= 5 && strncasecmp(f + i, "am/pm", 5) == 0) {
                    bool pm = p.H >= 12;
                    // Copies the marker out of the pattern, which keeps its letter case: "AM/PM"
                    // gives "PM" and "am/pm" gives "pm". The "ampm" form below has fixed capitals.
                    std::string t = pm ? std::string(f + i + 3, 2) : std::string(f + i, 2);
                    out += t;
                    i += 5;
                } else if (n - i >= 3 && strncasecmp(f + i, "a/p", 3) == 0) {
                    out.push_back(p.H >= 12 ? f[i + 2] : f[i]);
                    i += 3;
                } else if (n - i >= 4 && strncasecmp(f + i, "ampm", 4) == 0) {
                    out += p.H >= 12 ? "PM" : "AM";
                    i += 4;
                } else {
                    out.push_back(c);
                    ++i;
                }
                break;
            default:
                if (c == '"' || c == '\'') {
                    // Copies up to the matching quote without the quotes themselves; an unclosed
                    // quote takes the rest of the pattern.
                    size_t j = i + 1;
                    while (j < n && f[j] != c) ++j;
                    out.append(f + i + 1, j - i - 1);
                    i = j < n ? j + 1 : n;
                } else if (c == '/') {
                    out.push_back(DateSeparator);
                    ++i;
                } else if (c == ':') {
                    out.push_back(TimeSeparator);
                    ++i;
                } else {
                    out.push_back(c);
                    ++i;
                }
        }
    }
}

}  // namespace

// An empty format acts as "c": the short date, then the long time unless it is midnight.
std::string FormatDateTime(const std::string& Format, TDateTime D) {
    TParts p;
    DecodeDate(D, p.Y, p.M, p.D);
    DecodeTime(D, p.H, p.N, p.S, p.Z);
    p.Dow = DayOfWeek(D);
    std::string out;
    out.reserve(Format.size() + 8);
    if (Format.empty())
        AppendFormat(out, "c", 1, D, p, 0);
    else
        AppendFormat(out, Format.data(), Format.size(), D, p, 0);
    return out;
}

std::string DateToStr(TDateTime D) {
    int y, m, d;
    DecodeDate(D, y, m, d);
    std::string s = Pad(d, 2);
    s.push_back(DateSeparator);
    s += Pad(m, 2);
    s.push_back(DateSeparator);
    s += Pad(y, 4);
    return s;
}

std::string TimeToStr(TDateTime D) { return FormatDateTime(LongTimeFormat, D); }
std::string DateTimeToStr(TDateTime D) { return FormatDateTime("c", D); }

// ============================================================== text to date
namespace {

// Cursor over the text being parsed. It keeps a reference, so the string must outlive it. Blanks
// before each item are skipped, even when the item then does not match.
struct TScanner {
    const std::string& S;
    size_t Pos = 0;
    void Blanks() {
        while (Pos < S.size() && S[Pos] == ' ') ++Pos;
    }
    bool Number(int& Value, int& Len) {
        Blanks();
        size_t start = Pos;
        int64_t v = 0;
        // Nine digits at most keep the value within an int. Further digits stay unread and make
        // the next separator or end check fail.
        while (Pos < S.size() && S[Pos] >= '0' && S[Pos] <= '9' && Pos - start < 9) {
            v = v * 10 + (S[Pos] - '0');
            ++Pos;
        }
        Len = int(Pos - start);
        Value = int(v);
        return Len > 0;
    }
    bool Char(char C) {
        Blanks();
        if (Pos < S.size() && S[Pos] == C) {
            ++Pos;
            return true;
        }
        return false;
    }
    // Parsers call this last, so trailing blanks are accepted but any other leftover text fails
    // the parse.
    bool AtEnd() {
        Blanks();
        return Pos >= S.size();
    }
};

// Day, month and year in the host's order (dd/mm/yyyy); a two-digit year falls within 50 years of
// the current one; a missing year is the current one.
bool ScanDate(TScanner& sc, TDateTime& Value) {
    int n1, n2, n3, l1, l2, l3 = 0;
    if (!sc.Number(n1, l1) || !sc.Char(DateSeparator) || !sc.Number(n2, l2)) return false;
    int y, m, d;
    if (sc.Char(DateSeparator)) {
        if (!sc.Number(n3, l3)) return false;
        // More than two digits in the first number mark it as the year. Its length is copied to l3
        // so that the two-digit year rule below is skipped.
        if (l1 > 2) {   // yyyy/mm/dd
            y = n1; m = n2; d = n3;
            l3 = l1;
        } else {
            d = n1; m = n2; y = n3;
        }
    } else {
        d = n1; m = n2;
        y = YearOf(Date());
        // Pretends a four-digit year was read, because the current year needs no century.
        l3 = 4;
    }
    if (l3 <= 2 && y <= 99) {
        const int current = YearOf(Date());
        // With 2024 as the current year, base is 1974: 74 becomes 1974, while 73 becomes 1973, is
        // below base and ends as 2073. The window runs from 50 years back to 49 ahead.
        const int base = current - 50;
        y += base / 100 * 100;
        if (y < base) y += 100;
    }
    return TryEncodeDate(y, m, d, Value);
}

// Reads hours and minutes, then optional seconds, milliseconds and AM/PM. The first separator is
// required, so a lone number is not a time.
bool ScanTime(TScanner& sc, TDateTime& Value) {
    int h, n = 0, s = 0, z = 0, l;
    if (!sc.Number(h, l)) return false;
    if (sc.Char(TimeSeparator)) {
        if (!sc.Number(n, l)) return false;
        if (sc.Char(TimeSeparator)) {
            if (!sc.Number(s, l)) return false;
            if (sc.Char('.') || sc.Char(',')) {
                if (!sc.Number(z, l)) return false;
            }
        }
    } else {
        return false;
    }
    sc.Blanks();
    // AM/PM
    if (sc.Pos + 1 < sc.S.size()) {
        std::string t = UpperCase(sc.S.substr(sc.Pos, 2));
        if (t == "AM" || t == "PM") {
            // With a marker the hour must be 1 to 12. Then 12 AM becomes 0, 12 PM stays 12 and 3
            // PM becomes 15. Any other two letters are left unread for the caller's end check to
            // refuse.
            if (h == 0 || h > 12) return false;
            if (t == "AM" && h == 12) h = 0;
            if (t == "PM" && h < 12) h += 12;
            sc.Pos += 2;
        }
    }
    return TryEncodeTime(h, n, s, z, Value);
}

}  // namespace

bool TryStrToDate(const std::string& S, TDateTime& Value) {
    TScanner sc{S};
    TDateTime d;
    // Parses into a local first, so Value changes only when the entire text is a valid date.
    if (!ScanDate(sc, d) || !sc.AtEnd()) return false;
    Value = d;
    return true;
}

TDateTime StrToDate(const std::string& S) {
    TDateTime d;
    if (!TryStrToDate(S, d)) RaiseInvalidDate(S);
    return d;
}

TDateTime StrToDateDef(const std::string& S, TDateTime Default) {
    TDateTime d;
    return TryStrToDate(S, d) ? d : Default;
}

bool TryStrToTime(const std::string& S, TDateTime& Value) {
    TScanner sc{S};
    TDateTime t;
    if (!ScanTime(sc, t) || !sc.AtEnd()) return false;
    Value = t;
    return true;
}

TDateTime StrToTime(const std::string& S) {
    TDateTime t;
    if (!TryStrToTime(S, t)) RaiseInvalidTime(S);
    return t;
}

// Accepts a date, a date with a time, or a time alone. Once a date has been read, a bad remainder
// fails the whole text without trying it as a time.
bool TryStrToDateTime(const std::string& S, TDateTime& Value) {
    TScanner sc{S};
    TDateTime d, t;
    size_t save = sc.Pos;
    if (ScanDate(sc, d)) {
        if (sc.AtEnd()) {
            Value = d;
            return true;
        }
        if (!ScanTime(sc, t) || !sc.AtEnd()) return false;
        Value = d.Val >= 0 ? d.Val + t.Val : d.Val - t.Val;
        return true;
    }
    // ScanDate may have consumed digits before failing, as with the 10 of "10:20", so the time
    // must be read from the start again. The result has day part 0, that is 30/12/1899.
    sc.Pos = save;
    if (ScanTime(sc, t) && sc.AtEnd()) {
        Value = t;
        return true;
    }
    return false;
}

TDateTime StrToDateTime(const std::string& S) {
    TDateTime d;
    if (!TryStrToDateTime(S, d)) RaiseInvalidDateTime(S);
    return d;
}

// Default comes back when the text does not parse, and empty text counts as such; no error is
// raised for it.
TDateTime StrToDateTimeDef(const std::string& S, TDateTime Default) {
    TDateTime d;
    return TryStrToDateTime(S, d) ? d : Default;
}

}  // namespace ondrel
