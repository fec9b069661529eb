#pragma once
// Record of the overtime record card (card kind 0) (KRH_BASE_TCONF_FICHA_HE).
#include "records/KRH_BASE_TCONF_FICHA_HE.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_HE : public TTabela_KRH_BASE_TCONF_FICHA_HE {
public:
    using TTabela_KRH_BASE_TCONF_FICHA_HE::TTabela_KRH_BASE_TCONF_FICHA_HE;
};

}  // namespace ondrel
