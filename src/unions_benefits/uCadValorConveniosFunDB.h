#pragma once
// Older model: a holder's health-plan values of one code in a competence month.
#include "records/KRH_EMP_TVALCONVFUN.h"

namespace ondrel {

class TCadValorConveniosFun : public TTabela_KRH_EMP_TVALCONVFUN {
public:
    using TTabela_KRH_EMP_TVALCONVFUN::TTabela_KRH_EMP_TVALCONVFUN;
};

}  // namespace ondrel
