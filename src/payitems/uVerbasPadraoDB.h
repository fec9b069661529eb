#pragma once
// Record of the template pay items (KRH_BASE_TVERBAS_PADRAO).
#include "records/KRH_BASE_TVERBAS_PADRAO.h"

namespace ondrel {

class TVerbasPadrao : public TTabela_KRH_BASE_TVERBAS_PADRAO {
public:
    using TTabela_KRH_BASE_TVERBAS_PADRAO::TTabela_KRH_BASE_TVERBAS_PADRAO;
};

}  // namespace ondrel
