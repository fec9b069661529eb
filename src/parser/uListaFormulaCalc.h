#pragma once
// The memo of the formula parsers: values already computed in a competence, kept under the
// competence, a key (a function name, possibly extended with its arguments), the argument
// record when given, and company and employee (0 and 0 for entries not kept per employee).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TArgs;

// One stored value: one slot per type; the slot of the value's type holds it, the others zero.
class TFormulaCalc {
public:
    int FReferencia = 0;
    std::string FNome;
    std::string FArgs;   // the argument record as text, empty when none was given
    int FCodEmp = 0;
    int FCodCol = 0;

    Currency FValCurr;
    double FValDoub = 0;
    int8_t FValSInt = 0;
    int FValInt = 0;
    int16_t FValSmall = 0;
    bool FBool = false;
    TDateTime FValDateTime;
    std::string FValString;
    double FValorExtended = 0;

    Currency ValorCurrency() const { return FValCurr; }
    double ValorDouble() const { return FValDoub; }
    int8_t ValorShortInt() const { return FValSInt; }
    int ValorInteger() const { return FValInt; }
    int16_t ValorSmallInt() const { return FValSmall; }
    bool ValorBoolean() const { return FBool; }
    TDateTime ValorDateTime() const { return FValDateTime; }
    const std::string& ValorString() const { return FValString; }
    double ValorExtended() const { return FValorExtended; }
};

class TListaFormulaCalc {
public:
    TListaFormulaCalc();
    ~TListaFormulaCalc();
    TListaFormulaCalc(const TListaFormulaCalc&) = delete;
    TListaFormulaCalc& operator=(const TListaFormulaCalc&) = delete;

    // True, with the entry's position in prPos, when an entry with exactly this key exists
    // (names compare case-sensitively; an argument record compares by its values).
    bool FormulaCalculada(int prReferencia, std::string_view prNome, int& prPos,
                          const TArgs* prArgs, int prCodEmp, int prCodCol) const;
    TFormulaCalc* GetFormulaCalc(int prPos);   // nullptr out of range
    const TFormulaCalc* GetFormulaCalc(int prPos) const;

    // Stores an entry and returns its position. A key already stored keeps its first value: what
    // the first formula of a competence saw is what every later formula sees.
    int Add(int prReferencia, std::string_view prNome, Currency prValCurr, double prValDoub,
            int8_t prValSInt, int prValInt, int16_t prValSmall, bool prBool,
            TDateTime prValDateTime, const std::string& prValString, double prValorExtended,
            const TArgs* prArgs, int prCodEmp, int prCodCol);

    void Clear();
    int Count() const { return int(FItens.size()); }

private:
    struct TIndice;
    std::deque<TFormulaCalc> FItens;
    std::unique_ptr<TIndice> FIndice;   // key -> position, hashed
};

}  // namespace ondrel
