#pragma once
// Record of the monthly absence marks (KRH_EMP_TFALTAS: the competence months in which an
// employee has absence entries): typed access to the columns of the current row.
#include "records/KRH_EMP_TFALTAS.h"

namespace ondrel {

class TFaltas : public TTabela_KRH_EMP_TFALTAS {
public:
    using TTabela_KRH_EMP_TFALTAS::TTabela_KRH_EMP_TFALTAS;
};

}  // namespace ondrel
