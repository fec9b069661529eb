#pragma once
// Record of a dependent's data by competence month (KRH_EMP_TDEP_REF): kinship, name, birth
// date, CPF, invalidity, the health-plan, family-allowance and income-tax flags, description.
#include "records/KRH_EMP_TDEP_REF.h"

namespace ondrel {

class TKRH_EMP_TDEP_REF : public TTabela_KRH_EMP_TDEP_REF {
public:
    using TTabela_KRH_EMP_TDEP_REF::TTabela_KRH_EMP_TDEP_REF;
};

}  // namespace ondrel
