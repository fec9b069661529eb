#pragma once
// A causing agent of an accident report.
#include "records/KRH_EMP_TCAT_AGCAUSADOR.h"

namespace ondrel {

class TKRH_EMP_TCAT_AGCAUSADOR : public TTabela_KRH_EMP_TCAT_AGCAUSADOR {
public:
    using TTabela_KRH_EMP_TCAT_AGCAUSADOR::TTabela_KRH_EMP_TCAT_AGCAUSADOR;
};

}  // namespace ondrel
