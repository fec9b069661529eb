#pragma once
// Record of the pay items attached to a nature (KRH_BASE_TNATUREZA_VERBAS_GRUPO).
#include "records/KRH_BASE_TNATUREZA_VERBAS_GRUPO.h"

namespace ondrel {

class TGrupoNatVerbas : public TTabela_KRH_BASE_TNATUREZA_VERBAS_GRUPO {
public:
    using TTabela_KRH_BASE_TNATUREZA_VERBAS_GRUPO::TTabela_KRH_BASE_TNATUREZA_VERBAS_GRUPO;
};

}  // namespace ondrel
