#pragma once
// An outside health and safety service company.
#include "records/KRH_EMP_TEMPRESASSST.h"

namespace ondrel {

class TKRH_EMP_TEMPRESASSST : public TTabela_KRH_EMP_TEMPRESASSST {
public:
    using TTabela_KRH_EMP_TEMPRESASSST::TTabela_KRH_EMP_TEMPRESASSST;
};

}  // namespace ondrel
