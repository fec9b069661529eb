#pragma once
// The list of pay items calculated for one competence month of a calculation: what the vacation
// classes use of it (a period's month keeps the pay items its vacation calculated there and sums
// them by classification).
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"

namespace ondrel {

class TVerbasMGR;

class TVerbaCalc : public TObject {
public:
    std::string ClassName() const override { return "TVerbaCalc"; }
    int CodVer = 0;
    std::string Classificacao;   // dotted classification code of the pay item
    Currency Valor;

    // True when the pay item belongs to the classification (the code starts with it).
    bool ClaVer(const std::string& prClassificacao) const;
    Currency GetSomaValor() const { return Valor; }
};

class TVerbasCalc : public TComponent {
public:
    TVerbasCalc(TComponent* prOwner, TVerbasMGR* prVerbas);
    std::string ClassName() const override { return "TVerbasCalc"; }

    int Count() const { return int(FItens.size()); }
    TVerbaCalc* GetItem(int prIndex) const { return FItens.at(prIndex).get(); }
    TVerbaCalc* Add(int prCodVer, const std::string& prClassificacao, Currency prValor);
    void Assign(const TVerbasCalc& prOrigem);
    TVerbasMGR* Verbas() const { return FVerbas; }

private:
    TVerbasMGR* FVerbas;
    std::vector<std::unique_ptr<TVerbaCalc>> FItens;
};

}  // namespace ondrel
