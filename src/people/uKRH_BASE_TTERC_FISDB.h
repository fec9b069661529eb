#pragma once
// Record of the physical traits of an autonomous worker (KRH_BASE_TTERC_FIS): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_FIS.h"

namespace ondrel {

class TKRH_BASE_TTERC_FIS : public TTabela_KRH_BASE_TTERC_FIS {
public:
    using TTabela_KRH_BASE_TTERC_FIS::TTabela_KRH_BASE_TTERC_FIS;
};

}  // namespace ondrel
