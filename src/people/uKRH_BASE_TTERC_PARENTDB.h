#pragma once
// Record of the parents and spouse of an autonomous worker (KRH_BASE_TTERC_PARENT): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_PARENT.h"

namespace ondrel {

class TKRH_BASE_TTERC_PARENT : public TTabela_KRH_BASE_TTERC_PARENT {
public:
    using TTabela_KRH_BASE_TTERC_PARENT::TTabela_KRH_BASE_TTERC_PARENT;
};

}  // namespace ondrel
