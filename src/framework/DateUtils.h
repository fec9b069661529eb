#pragma once
// Dates as the runtime keeps them: a double counting days since 30/12/1899, the fraction
// being the time of day. The zero date (30/12/1899) stands for "empty" in the business code.
// Text forms follow the host's pt-BR settings: short date dd/mm/yyyy, time hh:nn:ss.
#include <cstdint>
#include <string>

namespace ondrel {

using Word = uint16_t;

struct TDateTime {
    double Val = 0;
    constexpr TDateTime() = default;
    constexpr TDateTime(double v) : Val(v) {}
    constexpr operator double() const { return Val; }
};
using TDate = TDateTime;
using TTime = TDateTime;

constexpr double HoursPerDay = 24, MinsPerDay = 1440, SecsPerDay = 86400, MSecsPerDay = 86400000;
constexpr double OneHour = 1.0 / 24, OneMinute = 1.0 / 1440, OneSecond = 1.0 / 86400,
                 OneMillisecond = 1.0 / 86400000;

bool IsLeapYear(int Year);
int DaysInAMonth(int Year, int Month);
int DaysInMonth(TDateTime D);
int DaysInYear(TDateTime D);
bool IsValidDate(int Year, int Month, int Day);
bool IsValidTime(int Hour, int Min, int Sec, int MSec);

TDateTime EncodeDate(int Year, int Month, int Day);                  // raises EConvertError
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);           // raises EConvertError
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time);
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);
void DecodeDate(TDateTime D, Word& Year, Word& Month, Word& Day);
void DecodeDate(TDateTime D, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime D, Word& Hour, Word& Min, Word& Sec, Word& MSec);
void DecodeTime(TDateTime D, int& Hour, int& Min, int& Sec, int& MSec);
void DecodeDateTime(TDateTime D, Word& Year, Word& Month, Word& Day, Word& Hour, Word& Min,
                    Word& Sec, Word& MSec);

int YearOf(TDateTime D);
int MonthOf(TDateTime D);
int DayOf(TDateTime D);
int HourOf(TDateTime D);
int MinuteOf(TDateTime D);
int SecondOf(TDateTime D);
int MilliSecondOf(TDateTime D);
TDateTime DateOf(TDateTime D);                                       // time part cut
TDateTime TimeOf(TDateTime D);                                       // date part cut
TDateTime RecodeDay(TDateTime D, int Day);
TDateTime RecodeTime(TDateTime D, int Hour, int Min, int Sec, int MSec);

int DayOfWeek(TDateTime D);          // 1 = Sunday ... 7 = Saturday
int DayOfTheWeek(TDateTime D);       // ISO: 1 = Monday ... 7 = Sunday
int DayOfTheYear(TDateTime D);
int WeekOfTheYear(TDateTime D);      // ISO 8601
int WeekOfTheYear(TDateTime D, int& AYear);

TDateTime IncMonth(TDateTime D, int NumberOfMonths = 1);  // clamps the day to the month's end
TDateTime IncYear(TDateTime D, int NumberOfYears = 1);
TDateTime IncDay(TDateTime D, int NumberOfDays = 1);
TDateTime IncWeek(TDateTime D, int NumberOfWeeks = 1);
TDateTime IncHour(TDateTime D, int64_t NumberOfHours = 1);
TDateTime IncMinute(TDateTime D, int64_t NumberOfMinutes = 1);
TDateTime IncSecond(TDateTime D, int64_t NumberOfSeconds = 1);

TDateTime StartOfTheMonth(TDateTime D);
TDateTime EndOfTheMonth(TDateTime D);     // last day, 23:59:59.999
TDateTime StartOfAMonth(int Year, int Month);
TDateTime EndOfAMonth(int Year, int Month);
TDateTime StartOfTheYear(TDateTime D);
TDateTime EndOfTheYear(TDateTime D);
TDateTime StartOfTheDay(TDateTime D);
TDateTime EndOfTheDay(TDateTime D);

// Whole units between two moments, as the runtime computes them: days, hours, minutes and
// seconds count complete units; months and years divide the span by the average month
// (30.4375 days) and year (365.25 days) and truncate.
int64_t DaysBetween(TDateTime ANow, TDateTime AThen);
int64_t WeeksBetween(TDateTime ANow, TDateTime AThen);
int MonthsBetween(TDateTime ANow, TDateTime AThen);
int YearsBetween(TDateTime ANow, TDateTime AThen);
int64_t HoursBetween(TDateTime ANow, TDateTime AThen);
int64_t MinutesBetween(TDateTime ANow, TDateTime AThen);
int64_t SecondsBetween(TDateTime ANow, TDateTime AThen);
double DaySpan(TDateTime ANow, TDateTime AThen);

int CompareDate(TDateTime A, TDateTime B);      // by day only: -1 0 1
int CompareDateTime(TDateTime A, TDateTime B);
bool SameDate(TDateTime A, TDateTime B);

TDateTime Now();
TDateTime Date();
TDateTime Time();

// Tokens: d dd ddd dddd ddddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, z zzz, t tt, c,
// am/pm, '/' and ':' separators, quoted literals. "m" right after "h" means minutes.
std::string FormatDateTime(const std::string& Format, TDateTime D);
std::string DateToStr(TDateTime D);        // dd/mm/yyyy
std::string TimeToStr(TDateTime D);        // hh:nn:ss
std::string DateTimeToStr(TDateTime D);    // dd/mm/yyyy hh:nn:ss (time left out at midnight)

// dd/mm/yyyy (also d/m/yy and dd/mm, the year then being the current one); raises EConvertError.
TDateTime StrToDate(const std::string& S);
TDateTime StrToDateDef(const std::string& S, TDateTime Default);
bool TryStrToDate(const std::string& S, TDateTime& Value);
TDateTime StrToTime(const std::string& S);
bool TryStrToTime(const std::string& S, TDateTime& Value);
TDateTime StrToDateTime(const std::string& S);
TDateTime StrToDateTimeDef(const std::string& S, TDateTime Default);
bool TryStrToDateTime(const std::string& S, TDateTime& Value);

}  // namespace ondrel
