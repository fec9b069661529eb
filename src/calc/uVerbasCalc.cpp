#include "calc/uVerbasCalc.h"

namespace ondrel {

bool TVerbaCalc::ClaVer(const std::string& prClassificacao) const {
    return !prClassificacao.empty() && Classificacao.compare(0, prClassificacao.size(), prClassificacao) == 0;
}

TVerbasCalc::TVerbasCalc(TComponent* prOwner, TVerbasMGR* prVerbas) : TComponent(prOwner), FVerbas(prVerbas) {}

TVerbaCalc* TVerbasCalc::Add(int prCodVer, const std::string& prClassificacao, Currency prValor) {
    auto v = std::make_unique<TVerbaCalc>();
    v->CodVer = prCodVer;
    v->Classificacao = prClassificacao;
    v->Valor = prValor;
    FItens.push_back(std::move(v));
    return FItens.back().get();
}

void TVerbasCalc::Assign(const TVerbasCalc& prOrigem) {
    FItens.clear();
    for (auto& v : prOrigem.FItens) Add(v->CodVer, v->Classificacao, v->Valor);
}

}  // namespace ondrel
