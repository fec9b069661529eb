#pragma once
// An item of an averages plan.
#include "records/KRH_BASE_ITEMS_MEDIASSIND.h"

namespace ondrel {

class TItensMediasSind : public TTabela_KRH_BASE_ITEMS_MEDIASSIND {
public:
    using TTabela_KRH_BASE_ITEMS_MEDIASSIND::TTabela_KRH_BASE_ITEMS_MEDIASSIND;
};

}  // namespace ondrel
