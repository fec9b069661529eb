#pragma once
// Noxious agents of a PPP record.
#include "records/KSST_EMP_AGENTENOCIVO.h"

namespace ondrel {

class TKSST_EMP_AGENTENOCIVO : public TTabela_KSST_EMP_AGENTENOCIVO {
public:
    using TTabela_KSST_EMP_AGENTENOCIVO::TTabela_KSST_EMP_AGENTENOCIVO;
};

}  // namespace ondrel
