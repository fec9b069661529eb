#pragma once
// A health-plan operator (health insurer).
#include "records/KRH_BASE_TCONVSAUDE.h"

namespace ondrel {

class TPLANOSCONVENIOS : public TTabela_KRH_BASE_TCONVSAUDE {
public:
    using TTabela_KRH_BASE_TCONVSAUDE::TTabela_KRH_BASE_TCONVSAUDE;
};

}  // namespace ondrel
