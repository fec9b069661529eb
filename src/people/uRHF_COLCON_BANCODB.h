#pragma once
// Record of the account a contract's net pay goes to, by competence month
// (KRHF_EMP_TCOLCON_BANCO): bank, branch, account, account type, payment mode, salary card, PIX key.
#include "records/KRHF_EMP_TCOLCON_BANCO.h"

namespace ondrel {

class TRHF_COLCON_BANCO : public TTabela_KRHF_EMP_TCOLCON_BANCO {
public:
    using TTabela_KRHF_EMP_TCOLCON_BANCO::TTabela_KRHF_EMP_TCOLCON_BANCO;
};

}  // namespace ondrel
