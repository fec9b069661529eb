#pragma once
// A value of one of the runtime's variant kinds, with the runtime's conversions.
#include <cstdint>
#include <string>

#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

using TVarType = uint16_t;
constexpr TVarType varEmpty = 0x0000, varNull = 0x0001, varSmallint = 0x0002, varInteger = 0x0003,
                   varSingle = 0x0004, varDouble = 0x0005, varCurrency = 0x0006, varDate = 0x0007,
                   varBoolean = 0x000B, varShortInt = 0x0010, varInt64 = 0x0014, varString = 0x0100, varUString = 0x0102;

// Sixteen bytes: the kind and the value; a text lives behind a pointer the variant owns, so
// numbers, dates and booleans are copied, moved and destroyed without touching a string.
class Variant {
public:
    Variant() = default;                          // unassigned (varEmpty)
    Variant(bool v) : FType(varBoolean) { FU.b = v; }
    Variant(int v) : FType(varInteger) { FU.i = v; }
    // Signed 8- and 16-bit integers keep their kind (ShortInt, SmallInt) and read as any integer.
    Variant(int8_t v) : FType(varShortInt) { FU.i = v; }
    Variant(int16_t v) : FType(varSmallint) { FU.i = v; }
    Variant(int64_t v) : FType(varInt64) { FU.i = v; }
    Variant(double v) : FType(varDouble) { FU.d = v; }
    Variant(Currency v) : FType(varCurrency) { FU.i = v.Raw(); }
    Variant(TDateTime v) : FType(varDate) { FU.d = v.Val; }
    Variant(const std::string& v) : FType(varUString) { FU.s = new std::string(v); }
    Variant(std::string&& v) : FType(varUString) { FU.s = new std::string(std::move(v)); }
    Variant(const char* v) : FType(varUString) { FU.s = new std::string(v); }

    Variant(const Variant& o) : FType(o.FType), FU(o.FU) {
        if (o.EhTexto()) CopiaTexto();
    }
    Variant(Variant&& o) noexcept : FType(o.FType), FU(o.FU) { o.FType = varEmpty; }
    Variant& operator=(const Variant& o) {
        if (this != &o) {
            if (o.EhTexto() && EhTexto()) {
                *FU.s = *o.FU.s;
            } else {
                Variant c(o);
                Troca(c);
            }
        }
        return *this;
    }
    Variant& operator=(Variant&& o) noexcept {
        Variant c(std::move(o));
        Troca(c);
        return *this;
    }
    ~Variant() {
        if (EhTexto()) delete FU.s;
    }

    static Variant MakeNull() { Variant v; v.FType = varNull; return v; }

    TVarType VarType() const { return FType; }
    bool IsNull() const { return FType == varNull; }
    bool IsEmpty() const { return FType == varEmpty; }
    bool IsNullOrEmpty() const { return FType == varNull || FType == varEmpty; }
    bool IsNumeric() const;   // integer, int64, double, Currency

    // Null and unassigned read as 0, "", false or the zero date; text is parsed the pt-BR way and
    // raises EConvertError when it is not a number (or date); integers from fractions round half
    // to even.
    int AsInteger() const;
    int64_t AsInt64() const {
        return (FType == varInteger || FType == varInt64 || FType == varSmallint || FType == varShortInt) ? FU.i : AsInt64Convertido();
    }
    double AsDouble() const;
    Currency AsCurrency() const {
        return FType == varCurrency ? Currency::FromRaw(FU.i) : AsCurrencyConvertido();
    }
    bool AsBoolean() const;        // text "True"/"False" (any case) or a number; else EConvertError
    std::string AsString() const;  // numbers in pt-BR, dates dd/mm/yyyy[ hh:nn:ss], booleans True/False
    TDateTime AsDateTime() const;

    // Equal when both are null or empty, or when their values match after converting to the
    // kind of the left side (text compares as text).
    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

private:
    TVarType FType = varEmpty;
    union {
        bool b;
        int64_t i;
        double d;
        std::string* s;   // varString, varUString
    } FU{};

    // varString and varUString are the only kinds with bit 0x100.
    bool EhTexto() const { return (FType & 0x100) != 0; }
    void CopiaTexto();                   // FU.s still points at the source's text: copy it
    const std::string& Texto() const;   // the text, or "" for a variant of another kind
    void Troca(Variant& o) noexcept {
        std::swap(FType, o.FType);
        std::swap(FU, o.FU);
    }
    int64_t AsInt64Convertido() const;
    Currency AsCurrencyConvertido() const;
};

Variant Null();
Variant Unassigned();
inline bool VarIsNull(const Variant& V) { return V.IsNull(); }
inline bool VarIsEmpty(const Variant& V) { return V.IsEmpty(); }
inline std::string VarToStr(const Variant& V) { return V.AsString(); }
inline TDateTime VarToDateTime(const Variant& V) { return V.AsDateTime(); }
inline TVarType VarType(const Variant& V) { return V.VarType(); }

}  // namespace ondrel
