#pragma once
// Manual changes of a stored day's punches.
#include "records/KRHP_EMP_PONTO_MANUAL.h"

namespace ondrel {

class TKRHP_EMP_PONTO_MANUAL : public TTabela_KRHP_EMP_PONTO_MANUAL {
public:
    using TTabela_KRHP_EMP_PONTO_MANUAL::TTabela_KRHP_EMP_PONTO_MANUAL;
};

}  // namespace ondrel
