#pragma once
// The alimony paid to a beneficiary in one competence month.
#include "records/KRH_EMP_TVALBENEF_DIRF.h"

namespace ondrel {

class TRH_VALBENEF_DIRF : public TTabela_KRH_EMP_TVALBENEF_DIRF {
public:
    using TTabela_KRH_EMP_TVALBENEF_DIRF::TTabela_KRH_EMP_TVALBENEF_DIRF;
};

}  // namespace ondrel
