#pragma once
// Record of a period of an employee's Verde e Amarelo contract (KRH_EMP_TVERDE_AMARELO).
#include "records/KRH_EMP_TVERDE_AMARELO.h"

namespace ondrel {

class TKRH_EMP_TVERDE_AMARELO : public TTabela_KRH_EMP_TVERDE_AMARELO {
public:
    using TTabela_KRH_EMP_TVERDE_AMARELO::TTabela_KRH_EMP_TVERDE_AMARELO;
};

}  // namespace ondrel
