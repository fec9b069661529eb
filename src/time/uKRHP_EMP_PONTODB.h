#pragma once
// One stored day of an employee's time sheet.
#include "records/KRHP_EMP_PONTO.h"

namespace ondrel {

class TKRHP_EMP_PONTO : public TTabela_KRHP_EMP_PONTO {
public:
    using TTabela_KRHP_EMP_PONTO::TTabela_KRHP_EMP_PONTO;
};

}  // namespace ondrel
