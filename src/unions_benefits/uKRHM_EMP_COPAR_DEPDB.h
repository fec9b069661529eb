#pragma once
// A dependant's health-plan fee and co-payment of an agreement in a competence month.
#include "records/KRHM_EMP_COPAR_DEP.h"

namespace ondrel {

class TKRHM_EMP_COPAR_DEP : public TTabela_KRHM_EMP_COPAR_DEP {
public:
    using TTabela_KRHM_EMP_COPAR_DEP::TTabela_KRHM_EMP_COPAR_DEP;
};

}  // namespace ondrel
