#pragma once
// A union's floor wage of a job function from a competence month on.
#include "records/KRH_BASE_TPISOSSIND.h"

namespace ondrel {

class TpisoSind : public TTabela_KRH_BASE_TPISOSSIND {
public:
    using TTabela_KRH_BASE_TPISOSSIND::TTabela_KRH_BASE_TPISOSSIND;
};

}  // namespace ondrel
