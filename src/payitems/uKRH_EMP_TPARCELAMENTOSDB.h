#pragma once
// Record of the installment deductions (KRH_EMP_TPARCELAMENTOS).
#include "records/KRH_EMP_TPARCELAMENTOS.h"

namespace ondrel {

class TKRH_EMP_TPARCELAMENTOS : public TTabela_KRH_EMP_TPARCELAMENTOS {
public:
    using TTabela_KRH_EMP_TPARCELAMENTOS::TTabela_KRH_EMP_TPARCELAMENTOS;
};

}  // namespace ondrel
