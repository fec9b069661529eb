#pragma once
// Record of the bank account and payment mode of an autonomous worker by competence month (KRHF_BASE_TTERC_BANCO): typed access to the columns of the current row.
#include "records/KRHF_BASE_TTERC_BANCO.h"

namespace ondrel {

class TTerc_Banco : public TTabela_KRHF_BASE_TTERC_BANCO {
public:
    using TTabela_KRHF_BASE_TTERC_BANCO::TTabela_KRHF_BASE_TTERC_BANCO;
};

}  // namespace ondrel
