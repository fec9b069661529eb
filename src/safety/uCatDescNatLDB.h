#pragma once
// A nature of injury of accident reports.
#include "records/TCAT_NATLESAO.h"

namespace ondrel {

class TCatDescNatL : public TTabela_TCAT_NATLESAO {
public:
    using TTabela_TCAT_NATLESAO::TTabela_TCAT_NATLESAO;
};

}  // namespace ondrel
