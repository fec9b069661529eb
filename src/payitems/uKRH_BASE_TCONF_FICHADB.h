#pragma once
// Record of the head of the record-card configuration (KRH_BASE_TCONF_FICHA).
#include "records/KRH_BASE_TCONF_FICHA.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA : public TTabela_KRH_BASE_TCONF_FICHA {
public:
    using TTabela_KRH_BASE_TCONF_FICHA::TTabela_KRH_BASE_TCONF_FICHA;
};

}  // namespace ondrel
