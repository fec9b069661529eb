#pragma once
// Record of an employee's temporary work contract (KRH_EMP_TTRABTEMP): legal hypothesis,
// justification, terms and extension, service taker and place of work.
#include "records/KRH_EMP_TTRABTEMP.h"

namespace ondrel {

class TKRH_EMP_TTRABTEMP : public TTabela_KRH_EMP_TTRABTEMP {
public:
    using TTabela_KRH_EMP_TTRABTEMP::TTabela_KRH_EMP_TTRABTEMP;
};

}  // namespace ondrel
