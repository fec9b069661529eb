#pragma once
// Record of the date rows of an employee's values by date (KRH_EMP_TCOLCON_DIA): one row per date
// at which the function, the schedule or the base salary changed.
#include "records/KRH_EMP_TCOLCON_DIA.h"

namespace ondrel {

class TRH_COLCON_DIA : public TTabela_KRH_EMP_TCOLCON_DIA {
public:
    using TTabela_KRH_EMP_TCOLCON_DIA::TTabela_KRH_EMP_TCOLCON_DIA;
};

}  // namespace ondrel
