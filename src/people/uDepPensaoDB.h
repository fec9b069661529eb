#pragma once
// Record of the alimony an employee pays to a beneficiary (KRH_EMP_TDEP_PENSAO), by calculation
// type and from a competence month: the pay item that carries it, the formulas of its reference,
// auxiliary reference and value with their flags, and the beneficiary's share in percent.
#include "records/KRH_EMP_TDEP_PENSAO.h"

namespace ondrel {

class TDepPensao : public TTabela_KRH_EMP_TDEP_PENSAO {
public:
    using TTabela_KRH_EMP_TDEP_PENSAO::TTabela_KRH_EMP_TDEP_PENSAO;
};

}  // namespace ondrel
