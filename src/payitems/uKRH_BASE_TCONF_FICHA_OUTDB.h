#pragma once
// Record of the record card of other pay items (KRH_BASE_TCONF_FICHA_OUT).
#include "records/KRH_BASE_TCONF_FICHA_OUT.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_OUT : public TTabela_KRH_BASE_TCONF_FICHA_OUT {
public:
    using TTabela_KRH_BASE_TCONF_FICHA_OUT::TTabela_KRH_BASE_TCONF_FICHA_OUT;
};

}  // namespace ondrel
