#pragma once
// Record of the installments of a deduction (KRH_EMP_TPARCELAMENTOS_ITENS).
#include "records/KRH_EMP_TPARCELAMENTOS_ITENS.h"

namespace ondrel {

class TKRH_EMP_TPARCELAMENTOS_ITENS : public TTabela_KRH_EMP_TPARCELAMENTOS_ITENS {
public:
    using TTabela_KRH_EMP_TPARCELAMENTOS_ITENS::TTabela_KRH_EMP_TPARCELAMENTOS_ITENS;
};

}  // namespace ondrel
