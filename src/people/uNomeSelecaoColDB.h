#pragma once
// Record of the names of the saved selections of employees (KRH_BASE_TSELECOESCOL).
#include "records/KRH_BASE_TSELECOESCOL.h"

namespace ondrel {

class TNomeSelecaoCol : public TTabela_KRH_BASE_TSELECOESCOL {
public:
    using TTabela_KRH_BASE_TSELECOESCOL::TTabela_KRH_BASE_TSELECOESCOL;
};

}  // namespace ondrel
