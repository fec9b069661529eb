#pragma once
// A public authority named in accident reports.
#include "records/KRH_BASE_TAUT_PUBLICA.h"

namespace ondrel {

class TAut_Publica : public TTabela_KRH_BASE_TAUT_PUBLICA {
public:
    using TTabela_KRH_BASE_TAUT_PUBLICA::TTabela_KRH_BASE_TAUT_PUBLICA;
};

}  // namespace ondrel
