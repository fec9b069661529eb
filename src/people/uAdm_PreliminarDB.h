#pragma once
// Record of a preliminary admission (KRH_EMP_TCOL_ADMPREL): the short registration of a worker
// sent before the full admission.
#include "records/KRH_EMP_TCOL_ADMPREL.h"

namespace ondrel {

class TAdm_Preliminar : public TTabela_KRH_EMP_TCOL_ADMPREL {
public:
    using TTabela_KRH_EMP_TCOL_ADMPREL::TTabela_KRH_EMP_TCOL_ADMPREL;
};

}  // namespace ondrel
