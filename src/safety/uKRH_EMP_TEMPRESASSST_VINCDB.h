#pragma once
// An employer's link to its service company.
#include "records/KRH_EMP_TEMPRESASSST_VINC.h"

namespace ondrel {

class TKRH_EMP_TEMPRESASSST_VINC : public TTabela_KRH_EMP_TEMPRESASSST_VINC {
public:
    using TTabela_KRH_EMP_TEMPRESASSST_VINC::TTabela_KRH_EMP_TEMPRESASSST_VINC;
};

}  // namespace ondrel
