#pragma once
// Type information of enumerations: one declaration per enumeration gives its values (an unscoped
// enum, ordinals in declaration order), the name of each value, and optionally a text per value and
// the text of any ordinal outside the declaration. Nothing is listed twice by hand.
//
//   #define ONDREL_LIST_TColSexo(X) X(csFeminino, "Feminino") X(csMasculino, "Masculino")
//   ONDREL_ENUM(TColSexo, uint8_t, "Não informado", ONDREL_LIST_TColSexo)
//
//   #define ONDREL_LIST_TSomaCalc(X) X(scProvento) X(scDesconto) X(scLiquido)
//   ONDREL_ENUM_NAMES(TSomaCalc, uint8_t, ONDREL_LIST_TSomaCalc)
//
// TypeInfo<TColSexo>() is then the enumeration's type information, EnumText(info, ordinal) its
// text, GetEnumName / GetEnumValue go between ordinals and names, and TSet<TColSexo> is a set
// over it.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

namespace ondrel {

struct TTypeInfo {
    const char* Name;               // the enumeration's name, e.g. "TColSexo"
    int Count;                      // number of values; ordinals run from 0 to Count - 1
    const char* const* Names;       // value names, by ordinal
    const char* const* Texts;       // text of each value, nullptr when the enumeration has none
    const char* OtherText;          // text of an ordinal outside the declaration (nullptr: none)
};
using PTypeInfo = const TTypeInfo*;

// The type information of an enumeration declared with ONDREL_ENUM / ONDREL_ENUM_NAMES.
template <class E>
constexpr PTypeInfo TypeInfo() {
    return TypeInfoOf(E{});
}
template <class E>
constexpr int EnumCount() {
    return TypeInfo<E>()->Count;
}

// Name of the value at an ordinal; empty when the ordinal is outside the declaration.
std::string GetEnumName(PTypeInfo ATypeInfo, int Value);
// Ordinal of a value name (case-insensitive, as the runtime does); -1 when no value has that name.
int GetEnumValue(PTypeInfo ATypeInfo, const std::string& Name);
// Text of an ordinal: the value's own text, or the enumeration's text for any other ordinal
// (empty when the enumeration gives none).
std::string EnumText(PTypeInfo ATypeInfo, int Value);

// The framework's enumeration text: the value's name from character position APos (1-based) on,
// e.g. getStrType(TypeInfo<TColSexo>(), csFeminino, 3) gives "Feminino".
std::string getStrType(PTypeInfo ATypeInfo, int Value, int APos);

class TComboBox;
// Fills a combo with getStrType of every value in declaration order and selects ASelecao.
void setStrListTypeCombo(PTypeInfo ATypeInfo, TComboBox* ACombo, int APos, int ASelecao);

// ---------------------------------------------------------------- declaration macros
#define ONDREL_ENUM_X_VALUE_(n, ...) n,
#define ONDREL_ENUM_X_NAME_(n, ...) #n,
#define ONDREL_ENUM_X_TEXT_(n, t) t,

// Both forms declare the enumeration in the enclosing namespace.

// An enumeration with a text per value; OTHER is the text of any ordinal outside the declaration.
#define ONDREL_ENUM(T, U, OTHER, LIST)                                                       \
    enum T : U { LIST(ONDREL_ENUM_X_VALUE_) };                                               \
    namespace typinfo_detail {                                                               \
    inline constexpr const char* const T##_names[] = {LIST(ONDREL_ENUM_X_NAME_)};            \
    inline constexpr const char* const T##_texts[] = {LIST(ONDREL_ENUM_X_TEXT_)};            \
    static_assert(std::size(T##_names) == std::size(T##_texts));                             \
    inline constexpr ::ondrel::TTypeInfo T##_info{#T, int(std::size(T##_names)), T##_names, T##_texts,  \
                                        OTHER};                                              \
    }                                                                                        \
    constexpr ::ondrel::PTypeInfo TypeInfoOf(T) { return &typinfo_detail::T##_info; }

// An enumeration with value names only.
#define ONDREL_ENUM_NAMES(T, U, LIST)                                                        \
    enum T : U { LIST(ONDREL_ENUM_X_VALUE_) };                                               \
    namespace typinfo_detail {                                                               \
    inline constexpr const char* const T##_names[] = {LIST(ONDREL_ENUM_X_NAME_)};            \
    inline constexpr ::ondrel::TTypeInfo T##_info{#T, int(std::size(T##_names)), T##_names, nullptr,   \
                                        nullptr};                                            \
    }                                                                                        \
    constexpr ::ondrel::PTypeInfo TypeInfoOf(T) { return &typinfo_detail::T##_info; }

// ---------------------------------------------------------------- sets
// The runtime's "set of E": a bitset over the ordinals of the enumeration.
template <class E>
class TSet {
public:
    static constexpr int Size = EnumCount<E>();

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> AValues) {
        for (E v : AValues) Include(v);
    }

    constexpr bool Contains(E AValue) const {
        int i = int(AValue);
        return i >= 0 && i < Size && (FBits[i / 64] >> (i % 64)) & 1u;
    }
    constexpr TSet& Include(E AValue) {
        int i = int(AValue);
        if (i >= 0 && i < Size) FBits[i / 64] |= uint64_t(1) << (i % 64);
        return *this;
    }
    constexpr TSet& Exclude(E AValue) {
        int i = int(AValue);
        if (i >= 0 && i < Size) FBits[i / 64] &= ~(uint64_t(1) << (i % 64));
        return *this;
    }
    constexpr bool Empty() const {
        for (auto w : FBits)
            if (w) return false;
        return true;
    }
    constexpr int Count() const {
        int n = 0;
        for (int i = 0; i < Size; ++i) n += Contains(E(i)) ? 1 : 0;
        return n;
    }

    constexpr TSet operator+(const TSet& o) const { TSet r; for (int i = 0; i < Words; ++i) r.FBits[i] = FBits[i] | o.FBits[i]; return r; }
    constexpr TSet operator-(const TSet& o) const { TSet r; for (int i = 0; i < Words; ++i) r.FBits[i] = FBits[i] & ~o.FBits[i]; return r; }
    constexpr TSet operator*(const TSet& o) const { TSet r; for (int i = 0; i < Words; ++i) r.FBits[i] = FBits[i] & o.FBits[i]; return r; }
    constexpr TSet& operator+=(const TSet& o) { return *this = *this + o; }
    constexpr TSet& operator-=(const TSet& o) { return *this = *this - o; }
    constexpr TSet& operator*=(const TSet& o) { return *this = *this * o; }
    constexpr bool operator==(const TSet& o) const = default;
    // a <= b: every member of a is in b.
    constexpr bool operator<=(const TSet& o) const { return (*this - o).Empty(); }

    // Members in ordinal order: for (E v : set)
    struct Iter {
        const TSet* s;
        int i;
        constexpr E operator*() const { return E(i); }
        constexpr Iter& operator++() { ++i; skip(); return *this; }
        constexpr bool operator!=(const Iter& o) const { return i != o.i; }
        constexpr void skip() { while (i < Size && !s->Contains(E(i))) ++i; }
    };
    constexpr Iter begin() const { Iter it{this, 0}; it.skip(); return it; }
    constexpr Iter end() const { return Iter{this, Size}; }

private:
    static constexpr int Words = (Size + 63) / 64 > 0 ? (Size + 63) / 64 : 1;
    std::array<uint64_t, Words> FBits{};
};

// "v in s"
template <class E>
constexpr bool InSet(E AValue, const TSet<E>& ASet) {
    return ASet.Contains(AValue);
}

}  // namespace ondrel
