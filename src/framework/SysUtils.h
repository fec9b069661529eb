#pragma once
// The runtime's SysUtils as the business code uses it: exceptions with Portuguese messages,
// number and text conversions pinned to the host's pt-BR settings (decimal comma, thousands
// dot), and UTF-8 string routines that count characters, 1-based.
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/Currency.h"
#include "framework/TypInfo.h"

namespace ondrel {

// ---------------------------------------------------------------- exceptions
class Exception : public std::exception {
public:
    Exception() = default;
    explicit Exception(std::string AMessage) : Message(std::move(AMessage)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    virtual std::string ClassName() const { return "Exception"; }
    std::string Message;
};

// Conversion of text to number or date failed.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EConvertError"; }
};

// Division by zero.
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EZeroDivide"; }
};

// Silent abort: callers stop without showing a message.
class EAbort : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EAbort"; }
};
[[noreturn]] void Abort();

// Index out of range in a list.
class EListError : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EListError"; }
};

// A condition the code relies on does not hold (the runtime's assertion failure).
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EAssertionFailed"; }
};

// ---------------------------------------------------------------- numbers <-> text (pt-BR)
constexpr char DecimalSeparator = ',';
constexpr char ThousandSeparator = '.';

std::string IntToStr(int64_t Value);
int StrToInt(const std::string& S);                     // raises EConvertError
int StrToIntDef(const std::string& S, int Default);
bool TryStrToInt(const std::string& S, int& Value);
int64_t StrToInt64(const std::string& S);               // raises EConvertError
int64_t StrToInt64Def(const std::string& S, int64_t Default);
bool TryStrToInt64(const std::string& S, int64_t& Value);

// Shortest round-trip form with up to 15 significant digits, decimal comma ("1,5", "0,1", "1E20").
std::string FloatToStr(double Value);
double StrToFloat(const std::string& S);                // accepts "," or "."; raises EConvertError
double StrToFloatDef(const std::string& S, double Default);
bool TryStrToFloat(const std::string& S, double& Value);

std::string CurrToStr(Currency Value);                  // "1234,5" (no thousands, trailing zeros cut)
Currency StrToCurr(const std::string& S);               // accepts "," or "."; raises EConvertError
Currency StrToCurrDef(const std::string& S, Currency Default);
bool TryStrToCurr(const std::string& S, Currency& Value);

// Masks: '0' digit, '#' optional digit, '.' decimal point, ',' thousands, 'E+' exponent,
// ';' sections (positive;negative;zero), quoted literals; any other character (':', '%') is
// copied. Rounds half away from zero on the value's decimal text (18 significant digits for a
// double, exact for Currency); a value that rounds to zero shows no minus sign.
std::string FormatFloat(const std::string& Format, double Value);
std::string FormatFloat(const std::string& Format, Currency Value);
std::string FormatCurr(const std::string& Format, Currency Value);

// Text with a decimal point and no thousands separator, for SQL, JSON and files ("1234.5").
std::string FloatToStrDot(double Value);
std::string CurrToStrDot(Currency Value);
// Fixed decimals with a decimal point and no grouping ("1234.50"), rounded half away from zero
// as FormatFloat rounds.
std::string FloatToFixedDot(double Value, int Decimals);
std::string CurrToFixedDot(Currency Value, int Decimals);

// ---------------------------------------------------------------- Format
// One argument of Format: integer, floating, money or text.
struct TVarRec {
    enum Kind { vtInteger, vtFloat, vtCurrency, vtString };
    Kind VType;
    int64_t VInteger = 0;
    double VFloat = 0;
    Currency VCurrency;
    std::string_view VString;

    TVarRec(int v) : VType(vtInteger), VInteger(v) {}
    TVarRec(unsigned v) : VType(vtInteger), VInteger(v) {}
    TVarRec(long v) : VType(vtInteger), VInteger(v) {}
    TVarRec(long long v) : VType(vtInteger), VInteger(v) {}
    TVarRec(unsigned long v) : VType(vtInteger), VInteger(int64_t(v)) {}
    TVarRec(double v) : VType(vtFloat), VFloat(v) {}
    TVarRec(Currency v) : VType(vtCurrency), VCurrency(v) {}
    TVarRec(const std::string& v) : VType(vtString), VString(v) {}
    TVarRec(std::string_view v) : VType(vtString), VString(v) {}
    TVarRec(const char* v) : VType(vtString), VString(v) {}
};

// %s %d %u %x %f %n %m %e %g with [-][width][.prec], "%%"; numbers in pt-BR.
// Raises EConvertError on a mismatched argument, as the runtime does.
std::string Format(const std::string& Fmt, std::initializer_list<TVarRec> Args);

std::string QuotedStr(const std::string& S);            // 'it''s'
std::string AnsiQuotedStr(const std::string& S, char Quote);
std::string AnsiDequotedStr(const std::string& S, char Quote);

// ---------------------------------------------------------------- UTF-8 strings, 1-based, counting characters
int Length(const std::string& S);                       // characters, not bytes
std::string Copy(const std::string& S, int Index, int Count);
std::string Copy(const std::string& S, int Index);      // to the end
int Pos(const std::string& SubStr, const std::string& S);       // 0 when absent
int PosEx(const std::string& SubStr, const std::string& S, int Offset = 1);
void Delete(std::string& S, int Index, int Count);
void Insert(const std::string& Source, std::string& S, int Index);
std::string LeftStr(const std::string& S, int Count);
std::string RightStr(const std::string& S, int Count);
std::string MidStr(const std::string& S, int Start, int Count);
std::string ReverseString(const std::string& S);
std::string DupeString(const std::string& S, int Count);
std::string StringOfChar(char Ch, int Count);
std::string StringOfChar(const std::string& Ch, int Count);   // Ch is one UTF-8 character

std::string Trim(const std::string& S);                 // strips blanks and control characters
std::string TrimLeft(const std::string& S);
std::string TrimRight(const std::string& S);

std::string UpperCase(const std::string& S);            // ASCII letters only
std::string LowerCase(const std::string& S);
std::string AnsiUpperCase(const std::string& S);        // folds accented letters too
std::string AnsiLowerCase(const std::string& S);
std::string RemoveAccents(const std::string& S);        // "Ação" -> "Acao"

bool SameText(const std::string& A, const std::string& B);      // ASCII case-insensitive
int CompareText(const std::string& A, const std::string& B);    // ASCII case-insensitive, <0 0 >0
int CompareStr(const std::string& A, const std::string& B);
bool AnsiSameText(const std::string& A, const std::string& B);  // folds accented letters' case
int AnsiCompareText(const std::string& A, const std::string& B);
int AnsiCompareStr(const std::string& A, const std::string& B);
bool AnsiSameStr(const std::string& A, const std::string& B);
int AnsiPos(const std::string& SubStr, const std::string& S);

bool AnsiContainsText(const std::string& AText, const std::string& ASubText);
bool AnsiContainsStr(const std::string& AText, const std::string& ASubText);
bool AnsiStartsText(const std::string& ASubText, const std::string& AText);
bool AnsiStartsStr(const std::string& ASubText, const std::string& AText);
bool AnsiEndsText(const std::string& ASubText, const std::string& AText);
bool AnsiEndsStr(const std::string& ASubText, const std::string& AText);
std::string AnsiReplaceStr(const std::string& AText, const std::string& AFromText, const std::string& AToText);
std::string AnsiReplaceText(const std::string& AText, const std::string& AFromText, const std::string& AToText);
int AnsiIndexStr(const std::string& AText, std::initializer_list<std::string_view> AValues);
int AnsiIndexText(const std::string& AText, std::initializer_list<std::string_view> AValues);
bool AnsiMatchStr(const std::string& AText, std::initializer_list<std::string_view> AValues);
bool AnsiMatchText(const std::string& AText, std::initializer_list<std::string_view> AValues);

#define ONDREL_LIST_TReplaceFlag(X) X(rfReplaceAll) X(rfIgnoreCase)
ONDREL_ENUM_NAMES(TReplaceFlag, uint8_t, ONDREL_LIST_TReplaceFlag)
// A set of TReplaceFlag: rfReplaceAll, {rfReplaceAll, rfIgnoreCase} or rfReplaceAll | rfIgnoreCase.
struct TReplaceFlags {
    unsigned Bits = 0;
    constexpr TReplaceFlags() = default;
    constexpr TReplaceFlags(TReplaceFlag F) : Bits(1u << F) {}
    constexpr TReplaceFlags(std::initializer_list<TReplaceFlag> L) {
        for (auto f : L) Bits |= 1u << f;
    }
    constexpr bool Contains(TReplaceFlag F) const { return (Bits >> F) & 1u; }
};
constexpr TReplaceFlags operator|(TReplaceFlags A, TReplaceFlags B) {
    TReplaceFlags r; r.Bits = A.Bits | B.Bits; return r;
}
constexpr TReplaceFlags operator|(TReplaceFlag A, TReplaceFlag B) {
    return TReplaceFlags(A) | TReplaceFlags(B);
}
// rfIgnoreCase folds accented letters as well.
std::string StringReplace(const std::string& S, const std::string& OldPattern,
                          const std::string& NewPattern, TReplaceFlags Flags = {});

std::string IfThen(bool AValue, const std::string& ATrue, const std::string& AFalse = "");
std::string IntToHex(int64_t Value, int Digits);
bool IsDigitStr(const std::string& S);                  // non-empty, only 0-9

// ---------------------------------------------------------------- UTF-8 primitives (shared by the framework)
namespace utf8 {
// Byte length of the UTF-8 sequence starting with lead byte c (1 for invalid bytes).
inline int SeqLen(unsigned char c) {
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}
// Byte offset of the 0-based character index (S.size() when past the end).
size_t ByteOffset(std::string_view S, size_t CharIndex);
// Decodes the code point at byte i and advances i.
char32_t Next(std::string_view S, size_t& i);
void Append(std::string& Out, char32_t Cp);
bool IsAscii(std::string_view S);
}  // namespace utf8

}  // namespace ondrel
