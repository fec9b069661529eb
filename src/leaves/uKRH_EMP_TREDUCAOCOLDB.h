#pragma once
// Record of the salary and working-time reduction agreements (KRH_EMP_TREDUCAOCOL): one row per
// company, employee and first day of the agreement, with the "TRUE"/"FALSE" flags also as
// booleans.
#include "records/KRH_EMP_TREDUCAOCOL.h"

namespace ondrel {

class TKRH_EMP_TREDUCAOCOL : public TTabela_KRH_EMP_TREDUCAOCOL {
public:
    using TTabela_KRH_EMP_TREDUCAOCOL::TTabela_KRH_EMP_TREDUCAOCOL;
};

}  // namespace ondrel
