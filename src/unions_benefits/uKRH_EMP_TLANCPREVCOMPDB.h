#pragma once
// An employee's supplementary-pension contribution over a range of competence months.
#include "records/KRH_EMP_TLANCPREVCOMP.h"

namespace ondrel {

class TKRH_EMP_TLANCPREVCOMP : public TTabela_KRH_EMP_TLANCPREVCOMP {
public:
    using TTabela_KRH_EMP_TLANCPREVCOMP::TTabela_KRH_EMP_TLANCPREVCOMP;
};

}  // namespace ondrel
