#pragma once
// Protective equipment of a noxious agent of a PPP record.
#include "records/KSST_EMP_AGENTENOCIVO_EPI.h"

namespace ondrel {

class TKSST_EMP_AGENTENOCIVO_EPI : public TTabela_KSST_EMP_AGENTENOCIVO_EPI {
public:
    using TTabela_KSST_EMP_AGENTENOCIVO_EPI::TTabela_KSST_EMP_AGENTENOCIVO_EPI;
};

}  // namespace ondrel
