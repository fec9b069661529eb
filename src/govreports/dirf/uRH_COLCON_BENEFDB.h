#pragma once
// An alimony beneficiary of an employee.
#include "records/KRH_EMP_TCOLCON_BENEF.h"

namespace ondrel {

class TRH_COLCON_BENEF : public TTabela_KRH_EMP_TCOLCON_BENEF {
public:
    using TTabela_KRH_EMP_TCOLCON_BENEF::TTabela_KRH_EMP_TCOLCON_BENEF;
};

}  // namespace ondrel
