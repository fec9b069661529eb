#pragma once
// Record of the worker-class catalogue (KRH_BASE_TCLASSE): code, description, income-tax
// collection code and class group (BDGRUPOCLA, the ordinal of TClasseFunc).
#include "records/KRH_BASE_TCLASSE.h"

namespace ondrel {

class TClasse : public TTabela_KRH_BASE_TCLASSE {
public:
    using TTabela_KRH_BASE_TCLASSE::TTabela_KRH_BASE_TCLASSE;
};

}  // namespace ondrel
