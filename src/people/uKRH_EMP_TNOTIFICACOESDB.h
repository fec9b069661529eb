#pragma once
// Record of a disciplinary notice of an employee (KRH_EMP_TNOTIFICACOES): a warning or a
// suspension, its date, reason and faults, and the suspension's days and dates.
#include "records/KRH_EMP_TNOTIFICACOES.h"

namespace ondrel {

class TKRH_EMP_TNOTIFICACOES : public TTabela_KRH_EMP_TNOTIFICACOES {
public:
    using TTabela_KRH_EMP_TNOTIFICACOES::TTabela_KRH_EMP_TNOTIFICACOES;
};

}  // namespace ondrel
