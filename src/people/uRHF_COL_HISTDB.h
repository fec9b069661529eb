#pragma once
// Record of an employee's payroll note by competence month (KRHF_EMP_TCOL_HIST); the month is the
// reference column of the keyed constructors, not an accessor.
#include "records/KRHF_EMP_TCOL_HIST.h"

namespace ondrel {

class TRHF_COL_HIST : public TTabela_KRHF_EMP_TCOL_HIST {
public:
    using TTabela_KRHF_EMP_TCOL_HIST::TTabela_KRHF_EMP_TCOL_HIST;

private:
    using TTabela_KRHF_EMP_TCOL_HIST::GetREFCOL;
    using TTabela_KRHF_EMP_TCOL_HIST::SetREFCOL;
};

}  // namespace ondrel
