#pragma once
// The value of a union percentage table from a competence month on.
#include "records/KRH_BASE_TSINDTRAB_PERCREF.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_PERCREF : public TTabela_KRH_BASE_TSINDTRAB_PERCREF {
public:
    using TTabela_KRH_BASE_TSINDTRAB_PERCREF::TTabela_KRH_BASE_TSINDTRAB_PERCREF;
};

}  // namespace ondrel
