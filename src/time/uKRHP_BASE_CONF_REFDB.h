#pragma once
// Evaluation settings of a rule pair from a competence month on.
#include "records/KRHP_BASE_CONF_REF.h"

namespace ondrel {

class TKRHP_BASE_CONF_REF : public TTabela_KRHP_BASE_CONF_REF {
public:
    using TTabela_KRHP_BASE_CONF_REF::TTabela_KRHP_BASE_CONF_REF;
};

}  // namespace ondrel
