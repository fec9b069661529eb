#pragma once
// Overtime bands of a rule pair, each from a competence month on.
#include "records/KRHP_BASE_CONF_DET_REF.h"

namespace ondrel {

class TKRHP_BASE_CONF_DET_REF : public TTabela_KRHP_BASE_CONF_DET_REF {
public:
    using TTabela_KRHP_BASE_CONF_DET_REF::TTabela_KRHP_BASE_CONF_DET_REF;
};

}  // namespace ondrel
