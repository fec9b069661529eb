#pragma once
// Record of an employee's judicial work permit (KRH_EMP_TCOL_ALVARA): the court process that
// granted it, at most one per employee.
#include "records/KRH_EMP_TCOL_ALVARA.h"

namespace ondrel {

class TProcessosJudAlvaraCol : public TTabela_KRH_EMP_TCOL_ALVARA {
public:
    using TTabela_KRH_EMP_TCOL_ALVARA::TTabela_KRH_EMP_TCOL_ALVARA;
};

}  // namespace ondrel
