#pragma once
// Record of a contributor's GPS payment code and INSS-in-income-tax option by competence month
// (KRHF_EMP_TCON_VINC).
#include "records/KRHF_EMP_TCON_VINC.h"

namespace ondrel {

class TRHF_CON_VINC : public TTabela_KRHF_EMP_TCON_VINC {
public:
    using TTabela_KRHF_EMP_TCON_VINC::TTabela_KRHF_EMP_TCON_VINC;
};

}  // namespace ondrel
