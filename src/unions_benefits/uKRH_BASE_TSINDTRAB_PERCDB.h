#pragma once
// A union percentage table.
#include "records/KRH_BASE_TSINDTRAB_PERC.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_PERC : public TTabela_KRH_BASE_TSINDTRAB_PERC {
public:
    using TTabela_KRH_BASE_TSINDTRAB_PERC::TTabela_KRH_BASE_TSINDTRAB_PERC;
};

}  // namespace ondrel
