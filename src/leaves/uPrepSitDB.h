#pragma once
// Record of the situation settings catalogue (KRH_BASE_TPREPSIT, one row per situation type shared
// by all companies): typed access to the columns of the current row, with the "TRUE"/"FALSE"
// flags also as booleans.
#include "records/KRH_BASE_TPREPSIT.h"

namespace ondrel {

class TPrepSit : public TTabela_KRH_BASE_TPREPSIT {
public:
    using TTabela_KRH_BASE_TPREPSIT::TTabela_KRH_BASE_TPREPSIT;
};

}  // namespace ondrel
