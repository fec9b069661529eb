#pragma once
// Time tables.
#include "records/KRH_BASE_TQH.h"

namespace ondrel {

class TQH : public TTabela_KRH_BASE_TQH {
public:
    using TTabela_KRH_BASE_TQH::TTabela_KRH_BASE_TQH;
};

}  // namespace ondrel
