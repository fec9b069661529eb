#pragma once
// A toxicological exam of a driver. The exam number's setter is also reached as SetCODGIO.
#include "records/KRH_EMP_TCOL_EXAME_TOX.h"

namespace ondrel {

class TExameTox : public TTabela_KRH_EMP_TCOL_EXAME_TOX {
public:
    using TTabela_KRH_EMP_TCOL_EXAME_TOX::TTabela_KRH_EMP_TCOL_EXAME_TOX;
    void SetCODGIO(int prValor) { SetCODIGO(prValor); }
};

}  // namespace ondrel
