#pragma once
// Record of a business segment (KRH_EMP_BUSINESSSEGMENT): a code and its description, a text.
#include "records/KRH_EMP_BUSINESSSEGMENT.h"

namespace ondrel {

class TKRH_EMP_BUSINESSSEGMENT : public TTabela_KRH_EMP_BUSINESSSEGMENT {
public:
    using TTabela_KRH_EMP_BUSINESSSEGMENT::TTabela_KRH_EMP_BUSINESSSEGMENT;
};

}  // namespace ondrel
