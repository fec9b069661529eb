#pragma once
// A meal-voucher agreement with the unit value of one voucher.
#include "records/KRHF_BASE_TCONVREFEICAO.h"

namespace ondrel {

class TKRHF_BASE_TCONVREFEICAO : public TTabela_KRHF_BASE_TCONVREFEICAO {
public:
    using TTabela_KRHF_BASE_TCONVREFEICAO::TTabela_KRHF_BASE_TCONVREFEICAO;
};

}  // namespace ondrel
