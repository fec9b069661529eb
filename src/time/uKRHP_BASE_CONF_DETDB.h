#pragma once
// Overtime bands of a rule pair without competence month. Its manager reads the bands of
// KRHP_BASE_CONF_DET_REF, so the accessors are those of that table, which holds every column of
// this one.
#include "records/KRHP_BASE_CONF_DET_REF.h"

namespace ondrel {

class TKRHP_BASE_CONF_DET : public TTabela_KRHP_BASE_CONF_DET_REF {
public:
    using TTabela_KRHP_BASE_CONF_DET_REF::TTabela_KRHP_BASE_CONF_DET_REF;
};

}  // namespace ondrel
