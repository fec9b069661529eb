#pragma once
// A toxicological exam of a driver.
#include "records/KRH_EMP_TCOL_EXAME_TOX.h"

namespace ondrel {

class TExameTox : public TTabela_KRH_EMP_TCOL_EXAME_TOX {
public:
    using TTabela_KRH_EMP_TCOL_EXAME_TOX::TTabela_KRH_EMP_TCOL_EXAME_TOX;
};

}  // namespace ondrel
