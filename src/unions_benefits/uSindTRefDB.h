#pragma once
// A union's settings from a competence month on.
#include "records/KRH_BASE_TSINDTREF.h"

namespace ondrel {

class TSindTRef : public TTabela_KRH_BASE_TSINDTREF {
public:
    using TTabela_KRH_BASE_TSINDTREF::TTabela_KRH_BASE_TSINDTREF;
};

}  // namespace ondrel
