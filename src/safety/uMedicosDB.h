#pragma once
// A physician: council, registration number and state, CPF, web identifier.
#include "records/KRH_BASE_TMEDICOS.h"

namespace ondrel {

class TMedicos : public TTabela_KRH_BASE_TMEDICOS {
public:
    using TTabela_KRH_BASE_TMEDICOS::TTabela_KRH_BASE_TMEDICOS;
};

}  // namespace ondrel
