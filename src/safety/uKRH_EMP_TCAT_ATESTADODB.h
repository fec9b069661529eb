#pragma once
// The medical certificate of an accident report.
#include "records/KRH_EMP_TCAT_ATESTADO.h"

namespace ondrel {

class TKRH_EMP_TCAT_ATESTADO : public TTabela_KRH_EMP_TCAT_ATESTADO {
public:
    using TTabela_KRH_EMP_TCAT_ATESTADO::TTabela_KRH_EMP_TCAT_ATESTADO;
};

}  // namespace ondrel
