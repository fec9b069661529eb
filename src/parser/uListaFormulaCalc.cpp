#include "parser/uListaFormulaCalc.h"

#include <algorithm>
#include <vector>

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

size_t HashChave(const TChaveView& k) {
    size_t h = std::hash<std::string_view>()(k.Nome);
    auto mistura = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mistura(uint32_t(k.Ref));
    mistura((uint64_t(uint32_t(k.Emp)) << 32) | uint32_t(k.Col));
    if (!k.Args.empty()) mistura(std::hash<std::string_view>()(k.Args));
    return h;
}

bool MesmaChave(const TFormulaCalc& f, const TChaveView& k) {
    return f.FReferencia == k.Ref && f.FCodEmp == k.Emp && f.FCodCol == k.Col && f.FNome == k.Nome &&
           f.FArgs == k.Args;
}

// The argument record as part of a key: its values as one text.
std::string TextoArgs(const TArgs* prArgs) {
    if (!prArgs) return {};
    // A record with no values still differs from no record at all.
    return prArgs->Count() == 0 ? std::string("()") : "(" + ArgsToStringSql(*prArgs) + ")";
}

}  // namespace

// An open-addressing table over the entries' positions: a formula asks the memo for every name it
// reads, so a lookup is one probe into a flat array and one comparison with the entry, with no
// node to chase and nothing allocated.
struct TListaFormulaCalc::TIndice {
    std::vector<uint32_t> Casas;    // entry position + 1; 0 = free
    std::vector<size_t> Hashes;     // each entry's hash, by position
    size_t Mascara = 0;

    // The house holding the key, or the free house where it would go.
    size_t Procura(const std::deque<TFormulaCalc>& prItens, const TChaveView& k, size_t h) const {
        size_t i = h & Mascara;
        while (Casas[i] != 0) {
            const uint32_t p = Casas[i] - 1;
            if (Hashes[p] == h && MesmaChave(prItens[p], k)) return i;
            i = (i + 1) & Mascara;
        }
        return i;
    }
    void Cresce() {
        const size_t n = std::max<size_t>(64, Casas.size() * 2);
        Casas.assign(n, 0);
        Mascara = n - 1;
        for (size_t p = 0; p < Hashes.size(); ++p) {
            size_t i = Hashes[p] & Mascara;
            while (Casas[i] != 0) i = (i + 1) & Mascara;
            Casas[i] = uint32_t(p + 1);
        }
    }
};

TListaFormulaCalc::TListaFormulaCalc() : FIndice(std::make_unique<TIndice>()) { FIndice->Cresce(); }
TListaFormulaCalc::~TListaFormulaCalc() = default;

bool TListaFormulaCalc::FormulaCalculada(int prReferencia, std::string_view prNome, int& prPos,
                                         const TArgs* prArgs, int prCodEmp, int prCodCol) const {
    const std::string args = TextoArgs(prArgs);
    const TChaveView k{prReferencia, prCodEmp, prCodCol, prNome, args};
    const uint32_t c = FIndice->Casas[FIndice->Procura(FItens, k, HashChave(k))];
    if (c == 0) return false;
    prPos = int(c - 1);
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
    std::string args = TextoArgs(prArgs);
    const TChaveView k{prReferencia, prCodEmp, prCodCol, prNome, args};
    const size_t h = HashChave(k);
    size_t casa = FIndice->Procura(FItens, k, h);
    if (FIndice->Casas[casa] != 0) return int(FIndice->Casas[casa] - 1);
    if ((FItens.size() + 1) * 2 > FIndice->Casas.size()) {
        FIndice->Cresce();
        casa = FIndice->Procura(FItens, k, h);
    }
    const int pos = Count();
    TFormulaCalc& f = FItens.emplace_back();
    FIndice->Hashes.push_back(h);
    FIndice->Casas[casa] = uint32_t(pos + 1);
    f.FReferencia = prReferencia;
    f.FNome = std::string(prNome);
    f.FArgs = std::move(args);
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
    return pos;
}

void TListaFormulaCalc::Clear() {
    FIndice->Hashes.clear();
    // The memo is emptied per employee: a table grown by a long run starts small again.
    if (FIndice->Casas.size() > 4096) {
        FIndice->Casas.clear();
        FIndice->Cresce();
    } else {
        std::fill(FIndice->Casas.begin(), FIndice->Casas.end(), 0);
    }
    FItens.clear();
}

}  // namespace ondrel
