#pragma once
// An item of a time-import pay-item plan.
#include "records/KRH_BASE_TPLACONFVERBAPONTOITEM.h"

namespace ondrel {

class TKRH_BASE_TPLACONFVERBAPONTOITEM : public TTabela_KRH_BASE_TPLACONFVERBAPONTOITEM {
public:
    using TTabela_KRH_BASE_TPLACONFVERBAPONTOITEM::TTabela_KRH_BASE_TPLACONFVERBAPONTOITEM;
};

}  // namespace ondrel
