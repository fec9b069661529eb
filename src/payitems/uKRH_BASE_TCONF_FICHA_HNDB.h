#pragma once
// Record of the normal-hours record card (card kind 2) (KRH_BASE_TCONF_FICHA_HN).
#include "records/KRH_BASE_TCONF_FICHA_HN.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_HN : public TTabela_KRH_BASE_TCONF_FICHA_HN {
public:
    using TTabela_KRH_BASE_TCONF_FICHA_HN::TTabela_KRH_BASE_TCONF_FICHA_HN;
};

}  // namespace ondrel
