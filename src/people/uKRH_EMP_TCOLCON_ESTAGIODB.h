#pragma once
// Record of the internship of an employee contract (KRH_EMP_TCOLCON_ESTAGIO): institution,
// integration agent, nature, level, stipend, insurance policy, expected end, coordinator and
// supervisor.
#include "records/KRH_EMP_TCOLCON_ESTAGIO.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_ESTAGIO : public TTabela_KRH_EMP_TCOLCON_ESTAGIO {
public:
    using TTabela_KRH_EMP_TCOLCON_ESTAGIO::TTabela_KRH_EMP_TCOLCON_ESTAGIO;
};

}  // namespace ondrel
