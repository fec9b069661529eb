#pragma once
// A further pay-item classification of a type of averages.
#include "records/KRH_BASE_TMS_CLASS.h"

namespace ondrel {

class TKRH_BASE_TMS_CLASS : public TTabela_KRH_BASE_TMS_CLASS {
public:
    using TTabela_KRH_BASE_TMS_CLASS::TTabela_KRH_BASE_TMS_CLASS;
};

}  // namespace ondrel
