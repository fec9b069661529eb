#pragma once
// Record of the photo of an autonomous worker (KRH_BASE_TTERC_IMG): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_IMG.h"

namespace ondrel {

class TTerc_IMG : public TTabela_KRH_BASE_TTERC_IMG {
public:
    using TTabela_KRH_BASE_TTERC_IMG::TTabela_KRH_BASE_TTERC_IMG;
};

}  // namespace ondrel
