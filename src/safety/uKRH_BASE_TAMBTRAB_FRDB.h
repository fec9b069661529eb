#pragma once
// A risk factor present in a work environment.
#include "records/KRH_BASE_TAMBTRAB_FR.h"

namespace ondrel {

class TKRH_BASE_TAMBTRAB_FR : public TTabela_KRH_BASE_TAMBTRAB_FR {
public:
    using TTabela_KRH_BASE_TAMBTRAB_FR::TTabela_KRH_BASE_TAMBTRAB_FR;
};

}  // namespace ondrel
