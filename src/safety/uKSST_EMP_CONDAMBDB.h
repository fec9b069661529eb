#pragma once
// Environmental-condition records (PPP records) of an employee.
#include "records/KSST_EMP_CONDAMB.h"

namespace ondrel {

class TKSST_EMP_CONDAMB : public TTabela_KSST_EMP_CONDAMB {
public:
    using TTabela_KSST_EMP_CONDAMB::TTabela_KSST_EMP_CONDAMB;
};

}  // namespace ondrel
