#pragma once
// The unit value of a meal-voucher agreement from a competence month on.
#include "records/KRHF_BASE_TCONVREFEICAO_REF.h"

namespace ondrel {

class TKRHF_BASE_TCONVREFEICAO_REF : public TTabela_KRHF_BASE_TCONVREFEICAO_REF {
public:
    using TTabela_KRHF_BASE_TCONVREFEICAO_REF::TTabela_KRHF_BASE_TCONVREFEICAO_REF;
};

}  // namespace ondrel
