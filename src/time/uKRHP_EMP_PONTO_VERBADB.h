#pragma once
// The pay items of a stored time-sheet day.
#include "records/KRHP_EMP_PONTO_VERBA.h"

namespace ondrel {

class TKRHP_EMP_PONTO_VERBA : public TTabela_KRHP_EMP_PONTO_VERBA {
public:
    using TTabela_KRHP_EMP_PONTO_VERBA::TTabela_KRHP_EMP_PONTO_VERBA;
};

}  // namespace ondrel
