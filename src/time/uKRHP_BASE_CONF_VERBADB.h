#pragma once
// Pay items of a rule pair from a competence month on.
#include "records/KRHP_BASE_CONF_VERBA.h"

namespace ondrel {

class TKRHP_BASE_CONF_VERBA : public TTabela_KRHP_BASE_CONF_VERBA {
public:
    using TTabela_KRHP_BASE_CONF_VERBA::TTabela_KRHP_BASE_CONF_VERBA;
};

}  // namespace ondrel
