/*
 * Converts a variant's stored value to the type a caller asks for, and compares two variants. Each
 * conversion switches on the kind: null and unassigned give the zero value, the other fixed-size
 * kinds read the union member their constructor filled, and text reaches the default branch, where
 * all but AsString parse it and raise EConvertError on failure. The inline AsInt64 and AsCurrency
 * in the header answer their own kinds and come here for the rest. operator== is built on the same
 * conversions and turns their EConvertError into "not equal".
 */
#include "framework/Variants.h"

#include <cmath>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// Being noreturn lets the default branches below end in this call without a return value.
[[noreturn]] void RaiseCast(const std::string& From, const char* To) {
    throw EConvertError("Não foi possível converter o valor '" + From + "' para " + To);
}

// Half to even, as the runtime rounds a fraction into an integer.
int64_t RoundHalfEven(double v) {
    // The limit lies just under 2^63 (about 9.22e18), so the cast below cannot overflow; NaN and
    // the infinities are stopped by isfinite. nearbyint follows the current rounding mode, by
    // default half to even: 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) throw EConvertError("Valor fora da faixa de inteiros");
    return static_cast<int64_t>(std::nearbyint(v));
}

// Text read as a number: an integer first, then a decimal with "," or ".".
bool TextToDouble(const std::string& S, double& Out) {
    int64_t i;
    if (TryStrToInt64(Trim(S), i)) {
        // Integers beyond 2^53 may be rounded to a neighbouring double here.
        Out = double(i);
        return true;
    }
    return TryStrToFloat(S, Out);
}

}  // namespace

const std::string& Variant::Texto() const {
    // Static, so the returned reference stays valid for kinds that own no text.
    static const std::string vazio;
    return EhTexto() ? *FU.s : vazio;
}

static_assert(sizeof(Variant) == 16, "a variant is its kind and eight bytes");

// The copy constructor has just copied the pointer bit by bit; without a string of its own, both
// variants would delete the same one.
void Variant::CopiaTexto() { FU.s = new std::string(*FU.s); }

bool Variant::IsNumeric() const {
    // Booleans, dates and text do not count as numeric, although the conversions below can turn
    // them into numbers.
    return FType == varInteger || FType == varInt64 || FType == varDouble || FType == varCurrency ||
           FType == varSmallint || FType == varShortInt || FType == varSingle;
}

int64_t Variant::AsInt64Convertido() const {
    switch (FType) {
        case varEmpty:
        case varNull: return 0;
        // True reads as -1, not 1, in every numeric conversion here.
        case varBoolean: return FU.b ? -1 : 0;
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64: return FU.i;
        case varSingle:
        case varDouble:
        case varDate: return RoundHalfEven(FU.d);
        case varCurrency: return Round(Currency::FromRaw(FU.i));
        default: {
            int64_t i;
            // Trying an integer first keeps all 64 bits, which a double could not. Text such as
            // "2,5" fails here, is read as a fraction and rounds to 2.
            if (TryStrToInt64(Trim(Texto()), i)) return i;
            double d;
            if (TryStrToFloat(Texto(), d)) return RoundHalfEven(d);
            RaiseCast(Texto(), "inteiro");
        }
    }
}

int Variant::AsInteger() const {
    int64_t v = AsInt64();
    // Raises for a value such as 3000000000 instead of letting the narrowing cast change it.
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError("Valor fora da faixa de inteiros");
    return int(v);
}

double Variant::AsDouble() const {
    switch (FType) {
        case varEmpty:
        case varNull: return 0;
        case varBoolean: return FU.b ? -1 : 0;
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64: return double(FU.i);
        case varSingle:
        case varDouble:
        case varDate: return FU.d;
        case varCurrency: return Currency::FromRaw(FU.i).ToDouble();
        default: {
            double d;
            if (TextToDouble(Texto(), d)) return d;
            RaiseCast(Texto(), "número");
        }
    }
}

Currency Variant::AsCurrencyConvertido() const {
    switch (FType) {
        case varEmpty:
        case varNull: return Currency();
        case varBoolean: return Currency(FU.b ? -1 : 0);
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64: return Currency(FU.i);
        case varSingle:
        case varDouble:
        case varDate: return Currency(FU.d);
        case varCurrency: return Currency::FromRaw(FU.i);
        default: {
            Currency c;
            if (TryStrToCurr(Texto(), c)) return c;
            RaiseCast(Texto(), "moeda");
        }
    }
}

bool Variant::AsBoolean() const {
    switch (FType) {
        case varEmpty:
        case varNull: return false;
        case varBoolean: return FU.b;
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64:
        // Currency joins the integers because its raw value is also kept in FU.i.
        case varCurrency: return FU.i != 0;
        case varSingle:
        case varDouble:
        // No rounding takes place, so 0.4 is true although AsInt64 gives 0 for it.
        case varDate: return FU.d != 0;
        default: {
            std::string t = Trim(Texto());
            // The words are tried before numbers; "0" then gives false and "-1" true.
            if (SameText(t, "True")) return true;
            if (SameText(t, "False")) return false;
            double d;
            if (TextToDouble(t, d)) return d != 0;
            RaiseCast(Texto(), "lógico");
        }
    }
}

std::string Variant::AsString() const {
    switch (FType) {
        case varEmpty:
        case varNull: return std::string();
        case varBoolean: return FU.b ? "True" : "False";
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64: return IntToStr(FU.i);
        case varSingle:
        case varDouble: return FloatToStr(FU.d);
        case varCurrency: return CurrToStr(Currency::FromRaw(FU.i));
        case varDate: return DateTimeToStr(FU.d);
        default: return Texto();
    }
}

TDateTime Variant::AsDateTime() const {
    switch (FType) {
        case varEmpty:
        case varNull: return TDateTime();
        case varBoolean: return FU.b ? -1.0 : 0.0;
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64: return double(FU.i);
        case varSingle:
        case varDouble:
        case varDate: return FU.d;
        case varCurrency: return Currency::FromRaw(FU.i).ToDouble();
        default: {
            TDateTime d;
            if (TryStrToDateTime(Texto(), d)) return d;
            RaiseCast(Texto(), "data");
        }
    }
}

bool Variant::operator==(const Variant& o) const {
    // Null equals only null, and unassigned only unassigned. Neither equals 0 or "", though they
    // convert to those.
    if (IsNullOrEmpty() || o.IsNullOrEmpty()) return IsNullOrEmpty() && o.IsNullOrEmpty() && (FType == o.FType);
    const bool ls = FType == varUString || FType == varString;
    const bool rs = o.FType == varUString || o.FType == varString;
    // Two texts are compared exactly, case included, and never parsed: "1" and "1,0" differ, while
    // the text "1,0" equals the number 1 further down.
    if (ls && rs) return Texto() == o.Texto();
    // A boolean on either side decides the comparison, so 5 equals true because it is nonzero.
    // Text that reads as neither a word nor a number makes the two unequal.
    if (FType == varBoolean || o.FType == varBoolean) {
        try {
            return AsBoolean() == o.AsBoolean();
        } catch (const EConvertError&) {
            return false;
        }
    }
    // Checked before the double comparison, so that a Currency meets the other value as Currency
    // rather than as a binary fraction.
    if (FType == varCurrency || o.FType == varCurrency) {
        try {
            return AsCurrency() == o.AsCurrency();
        } catch (const EConvertError&) {
            return false;
        }
    }
    // Compared as 64-bit integers because 2^53 and 2^53 + 1 would become the same double.
    if ((FType == varInteger || FType == varInt64 || FType == varSmallint || FType == varShortInt) &&
        (o.FType == varInteger || o.FType == varInt64 || o.FType == varSmallint || o.FType == varShortInt))
        return FU.i == o.FU.i;
    // What remains is a floating-point number or a date on at least one side, or text against a
    // number or date. A date therefore equals a double holding the same value.
    try {
        return AsDouble() == o.AsDouble();
    } catch (const EConvertError&) {
        return false;
    }
}

Variant Null() { return Variant::MakeNull(); }
Variant Unassigned() { return Variant(); }

}  // namespace ondrel
