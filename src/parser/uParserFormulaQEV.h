#pragma once
// The formula parser base: compiles a formula text once into a compact program (cached by its
// text), evaluates it with exact money arithmetic and asks the virtual GetValue for every
// identifier. The language is described in docs/formulas.md.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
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
