#pragma once
// Record of the expiry alerts shown to users (KRH_BASE_ALERTA_VENC).
#include "records/KRH_BASE_ALERTA_VENC.h"

namespace ondrel {

class TKRH_BASE_ALERTA_VENC : public TTabela_KRH_BASE_ALERTA_VENC {
public:
    using TTabela_KRH_BASE_ALERTA_VENC::TTabela_KRH_BASE_ALERTA_VENC;
};

}  // namespace ondrel
