#pragma once
// An analysis of a chemical agent.
#include "records/KRH_BASE_ASO_ANALISE.h"

namespace ondrel {

class TASO_Analise : public TTabela_KRH_BASE_ASO_ANALISE {
public:
    using TTabela_KRH_BASE_ASO_ANALISE::TTabela_KRH_BASE_ASO_ANALISE;
};

}  // namespace ondrel
