#pragma once
// Older model: a dependant's health-plan values of one code in a competence month.
#include "records/KRH_EMP_TVALCONVDEP.h"

namespace ondrel {

class TCadValorConveniosDep : public TTabela_KRH_EMP_TVALCONVDEP {
public:
    using TTabela_KRH_EMP_TVALCONVDEP::TTabela_KRH_EMP_TVALCONVDEP;
};

}  // namespace ondrel
