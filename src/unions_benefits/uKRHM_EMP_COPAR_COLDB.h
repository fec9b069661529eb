#pragma once
// What a holder pays for one health-plan agreement in a competence month: fee and co-payment.
#include "records/KRHM_EMP_COPAR_COL.h"

namespace ondrel {

class TKRHM_EMP_COPAR_COL : public TTabela_KRHM_EMP_COPAR_COL {
public:
    using TTabela_KRHM_EMP_COPAR_COL::TTabela_KRHM_EMP_COPAR_COL;
};

}  // namespace ondrel
