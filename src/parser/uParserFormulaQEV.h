#pragma once
// The formula parser base: compiles a formula text once into a compact program (cached by its
// text), evaluates it with exact money arithmetic and asks the virtual GetValue for every
// identifier, or GetValueSlot for the names a subclass binds to slots. The language is described
// in docs/formulas.md.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "parser/Parserscanner.h"
#include "parser/uListaFormulaCalc.h"

namespace ondrel {

// The argument record of a call: the values, first argument first. Reading past the last
// argument gives null (which reads as 0, "" or false), never garbage.
class TArgs {
public:
    TArgs() = default;
    TArgs(std::initializer_list<Variant> AValues) : FValues(AValues) {}

    int Count() const { return int(FValues.size()); }
    const Variant& operator[](int Index) const;
    Variant& operator[](int Index);              // grows the record when Index >= Count
    const Variant& Values(int Index) const { return (*this)[Index]; }
    void Add(const Variant& AValue) { FValues.push_back(AValue); }
    void Clear() { FValues.clear(); }

private:
    friend class TParserFormulaQEV;
    std::vector<Variant> FValues;
};

// The arguments as SQL literals joined by commas: numbers with a decimal point, texts quoted
// with doubled apostrophes, dates as 'mm/dd/yyyy', booleans as TRUE/FALSE, null as null.
std::string ArgsToStringSql(const TArgs& Args);

// A value answered through a slot (GetValueSlot): 16 bytes, made and read without allocating and
// handed back in registers. It converts from what a Variant holds: `return Salario;`,
// `return 17;`, `return true;`. A text is borrowed, not copied: its bytes must stay valid until
// GetValueSlot returns (the parser copies them then), so point it at a member, never at a
// temporary. TValorFormula::GetValue() answers nothing and sends the name to GetValue instead.
struct TValorFormula {
    enum TTipo : uint8_t { vfNulo, vfLogico, vfInteiro, vfMoeda, vfReal, vfData, vfTexto, vfGetValue };
    union {
        int64_t I;       // truth (0/1), integer, money (Currency raw value)
        double D;        // real, date
        const char* P;   // text
    };
    TTipo Tipo;
    uint32_t Tam;        // bytes of a text (a longer text reads as the largest size, an error)

    constexpr TValorFormula() : I(0), Tipo(vfNulo), Tam(0) {}
    template <class T>
        requires std::is_same_v<T, bool>   // not a pointer or a number that happens to convert
    constexpr TValorFormula(T v) : I(v), Tipo(vfLogico), Tam(0) {}
    constexpr TValorFormula(int v) : I(v), Tipo(vfInteiro), Tam(0) {}
    constexpr TValorFormula(int64_t v) : I(v), Tipo(vfInteiro), Tam(0) {}
    constexpr TValorFormula(Currency v) : I(v.Raw()), Tipo(vfMoeda), Tam(0) {}
    constexpr TValorFormula(double v) : D(v), Tipo(vfReal), Tam(0) {}
    constexpr TValorFormula(TDateTime v) : D(v.Val), Tipo(vfData), Tam(0) {}
    constexpr TValorFormula(std::string_view v)
        : P(v.data()), Tipo(vfTexto), Tam(v.size() > UINT32_MAX ? UINT32_MAX : uint32_t(v.size())) {}
    TValorFormula(const std::string& v) : TValorFormula(std::string_view(v)) {}
    constexpr TValorFormula(const char* v) : TValorFormula(std::string_view(v)) {}

    static constexpr TValorFormula Nulo() { return TValorFormula(); }
    static constexpr TValorFormula GetValue() {
        TValorFormula v;
        v.Tipo = vfGetValue;
        return v;
    }
};
static_assert(sizeof(TValorFormula) == 16 && std::is_trivially_copyable_v<TValorFormula>);

// An error in a formula: the message names the formula and the 1-based character position.
class EParserError : public Exception {
public:
    EParserError(std::string AFormula, int APosicao, std::string ADescricao);
    std::string ClassName() const override { return "EParserError"; }
    std::string Formula;
    int Posicao;
    std::string Descricao;
};

class TParserFormulaQEV : public TComponent {
public:
    explicit TParserFormulaQEV(TComponent* AOwner);
    ~TParserFormulaQEV() override;
    std::string ClassName() const override { return "TParserFormulaQEV"; }

    // Evaluates a formula for a company and a competence (yyyymm as text; a competence other
    // than FReferencia goes through SetReferencia first). The period texts, the period kind,
    // the condition and the document are accepted for the callers' sake and not read here.
    // Raises EParserError for a malformed formula or a failure while evaluating it.
    virtual Variant Execute(std::string_view prFormula, int prCodEmp,
                            std::string_view prReferencia, std::string_view prDataIni,
                            std::string_view prDataFim, int prPeriodo,
                            std::string_view prCondicao, TObject* prDocumento);

    // Answers an identifier: true when known, with the value in Value. Subclasses answer their
    // own names and hand the rest to the inherited GetValue; this one answers the language's
    // built-in functions (so a direct call sees the same functions a formula does). A subclass
    // finds its names with a TTabelaNomes (one array index per call), not a chain of Cmp.
    virtual bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args);

    // The fast path for names, which a subclass opts into by overriding both. When a formula is
    // compiled, each name it reads is offered once to ResolveSlot: a number >= 0 binds the name
    // to that slot, and every evaluation asks GetValueSlot for it; -1 (all this class answers)
    // leaves the name to GetValue. The binding is kept per parser class, so a subclass that
    // numbers its slots otherwise gets its own; ResolveSlot answers by the name alone.
    virtual int ResolveSlot(const TParserIdent& Identifer);
    // Answers a bound name, or TValorFormula::GetValue() to hand this call to GetValue. Args holds
    // the call's arguments, first argument first (a bare name gets an empty record and builds
    // none). Whatever it raises is reported as an error raised by GetValue is.
    virtual TValorFormula GetValueSlot(int Slot, const TArgs& Args);

    // Empties the memo list (values computed for an earlier evaluation state must not be seen
    // by the next one). Compiled formulas stay cached.
    virtual void Clear();
    virtual void SetReferencia(int prReferencia);

    std::string GetArgsToStringSql(const TArgs& Args) const { return ArgsToStringSql(Args); }

    // Number of formulas in the compiled cache, and how many compilations ran since creation.
    int QtdeFormulasCache() const;
    int64_t QtdeCompilacoes() const;

    TComponent* FOwner;
    int FReferencia = 0;               // competence yyyymm
    TListaFormulaCalc* FListaForm;     // the memo list, owned
    int FEmp = 0;                      // company code of the last Execute

    struct TImpl;

private:
    std::unique_ptr<TImpl> FImpl;
};

}  // namespace ondrel
