#pragma once
// An occupational risk factor.
#include "records/KRH_BASE_TROCUPACIONAL.h"

namespace ondrel {

class TRiscoOcupacional : public TTabela_KRH_BASE_TROCUPACIONAL {
public:
    using TTabela_KRH_BASE_TROCUPACIONAL::TTabela_KRH_BASE_TROCUPACIONAL;
};

}  // namespace ondrel
