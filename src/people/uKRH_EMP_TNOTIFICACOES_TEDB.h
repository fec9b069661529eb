#pragma once
// Record of a witness of a disciplinary notice (KRH_EMP_TNOTIFICACOES_TE): an employee or anyone
// else, with name, address and telephone.
#include "records/KRH_EMP_TNOTIFICACOES_TE.h"

namespace ondrel {

class TKRH_EMP_TNOTIFICACOES_TE : public TTabela_KRH_EMP_TNOTIFICACOES_TE {
public:
    using TTabela_KRH_EMP_TNOTIFICACOES_TE::TTabela_KRH_EMP_TNOTIFICACOES_TE;
};

}  // namespace ondrel
