#pragma once
// A work environment of a company.
#include "records/KRH_BASE_TAMBIENTETRABALHO.h"

namespace ondrel {

class TKRH_BASE_TAMBIENTETRABALHO : public TTabela_KRH_BASE_TAMBIENTETRABALHO {
public:
    using TTabela_KRH_BASE_TAMBIENTETRABALHO::TTabela_KRH_BASE_TAMBIENTETRABALHO;
};

}  // namespace ondrel
