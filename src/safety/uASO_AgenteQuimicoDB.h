#pragma once
// A chemical agent of biological monitoring.
#include "records/KRH_BASE_ASO_AGENTEQUIMICO.h"

namespace ondrel {

class TASO_AgenteQuimico : public TTabela_KRH_BASE_ASO_AGENTEQUIMICO {
public:
    using TTabela_KRH_BASE_ASO_AGENTEQUIMICO::TTabela_KRH_BASE_ASO_AGENTEQUIMICO;
};

}  // namespace ondrel
