#pragma once
// A company's eSocial health and safety settings.
#include "records/KRH_EMP_ESOCIAL_TCONFIGSST.h"

namespace ondrel {

class TKRH_EMP_ESOCIAL_TCONFIGSST : public TTabela_KRH_EMP_ESOCIAL_TCONFIGSST {
public:
    using TTabela_KRH_EMP_ESOCIAL_TCONFIGSST::TTabela_KRH_EMP_ESOCIAL_TCONFIGSST;
};

}  // namespace ondrel
