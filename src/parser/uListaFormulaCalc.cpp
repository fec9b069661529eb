#include "parser/uListaFormulaCalc.h"

#include <unordered_map>

#include "parser/uParserFormulaQEV.h"

namespace ondrel {

namespace {

struct TChaveView {
    int Ref;
    int Emp;
    int Col;
    std::string_view Nome;
    std::string_view Args;
};

struct TChave {
    int Ref;
    int Emp;
    int Col;
    std::string Nome;
    std::string Args;
    operator TChaveView() const { return {Ref, Emp, Col, Nome, Args}; }
};

struct THashChave {
    using is_transparent = void;
    size_t operator()(const TChaveView& k) const {
        size_t h = std::hash<std::string_view>()(k.Nome);
        auto mistura = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        mistura(uint32_t(k.Ref));
        mistura((uint64_t(uint32_t(k.Emp)) << 32) | uint32_t(k.Col));
        if (!k.Args.empty()) mistura(std::hash<std::string_view>()(k.Args));
        return h;
    }
    size_t operator()(const TChave& k) const { return (*this)(TChaveView(k)); }
};

struct TIgualChave {
    using is_transparent = void;
    static bool Igual(const TChaveView& a, const TChaveView& b) {
        return a.Ref == b.Ref && a.Emp == b.Emp && a.Col == b.Col && a.Nome == b.Nome && a.Args == b.Args;
    }
    bool operator()(const TChave& a, const TChave& b) const { return Igual(a, b); }
    bool operator()(const TChave& a, const TChaveView& b) const { return Igual(a, b); }
    bool operator()(const TChaveView& a, const TChave& b) const { return Igual(a, b); }
};

// The argument record as part of a key: its values as one text.
std::string TextoArgs(const TArgs* prArgs) {
    if (!prArgs) return {};
    // A record with no values still differs from no record at all.
    return prArgs->Count() == 0 ? std::string("()") : "(" + ArgsToStringSql(*prArgs) + ")";
}

}  // namespace

struct TListaFormulaCalc::TIndice {
    std::unordered_map<TChave, int, THashChave, TIgualChave> Mapa;
};

TListaFormulaCalc::TListaFormulaCalc() : FIndice(std::make_unique<TIndice>()) {}
TListaFormulaCalc::~TListaFormulaCalc() = default;

bool TListaFormulaCalc::FormulaCalculada(int prReferencia, std::string_view prNome, int& prPos,
                                         const TArgs* prArgs, int prCodEmp, int prCodCol) const {
    std::string args = TextoArgs(prArgs);
    auto it = FIndice->Mapa.find(TChaveView{prReferencia, prCodEmp, prCodCol, prNome, args});
    if (it == FIndice->Mapa.end()) return false;
    prPos = it->second;
    return true;
}

TFormulaCalc* TListaFormulaCalc::GetFormulaCalc(int prPos) {
    return (prPos >= 0 && prPos < Count()) ? &FItens[size_t(prPos)] : nullptr;
}

const TFormulaCalc* TListaFormulaCalc::GetFormulaCalc(int prPos) const {
    return (prPos >= 0 && prPos < Count()) ? &FItens[size_t(prPos)] : nullptr;
}

int TListaFormulaCalc::Add(int prReferencia, std::string_view prNome, Currency prValCurr,
                           double prValDoub, int8_t prValSInt, int prValInt, int16_t prValSmall,
                           bool prBool, TDateTime prValDateTime, const std::string& prValString,
                           double prValorExtended, const TArgs* prArgs, int prCodEmp,
                           int prCodCol) {
    TChave chave{prReferencia, prCodEmp, prCodCol, std::string(prNome), TextoArgs(prArgs)};
    auto [it, novo] = FIndice->Mapa.try_emplace(chave, Count());
    if (!novo) return it->second;
    TFormulaCalc& f = FItens.emplace_back();
    f.FReferencia = prReferencia;
    f.FNome = std::move(chave.Nome);
    f.FArgs = std::move(chave.Args);
    f.FCodEmp = prCodEmp;
    f.FCodCol = prCodCol;
    f.FValCurr = prValCurr;
    f.FValDoub = prValDoub;
    f.FValSInt = prValSInt;
    f.FValInt = prValInt;
    f.FValSmall = prValSmall;
    f.FBool = prBool;
    f.FValDateTime = prValDateTime;
    f.FValString = prValString;
    f.FValorExtended = prValorExtended;
    return it->second;
}

void TListaFormulaCalc::Clear() {
    FIndice->Mapa.clear();
    FItens.clear();
}

}  // namespace ondrel
