#pragma once
// Record of the variable-earnings record card (card kind 1) (KRH_BASE_TCONF_FICHA_RV).
#include "records/KRH_BASE_TCONF_FICHA_RV.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_RV : public TTabela_KRH_BASE_TCONF_FICHA_RV {
public:
    using TTabela_KRH_BASE_TCONF_FICHA_RV::TTabela_KRH_BASE_TCONF_FICHA_RV;
};

}  // namespace ondrel
