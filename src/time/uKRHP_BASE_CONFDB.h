#pragma once
// The company and union pairs that have time rules of their own.
#include "records/KRHP_BASE_CONF.h"

namespace ondrel {

class TKRHP_BASE_CONF : public TTabela_KRHP_BASE_CONF {
public:
    using TTabela_KRHP_BASE_CONF::TTabela_KRHP_BASE_CONF;
};

}  // namespace ondrel
