#pragma once
// Record of the payslip messages assigned to employees (KRH_EMP_TLANMENSAGENS).
#include "records/KRH_EMP_TLANMENSAGENS.h"

namespace ondrel {

class TLancamentoMensagens : public TTabela_KRH_EMP_TLANMENSAGENS {
public:
    using TTabela_KRH_EMP_TLANMENSAGENS::TTabela_KRH_EMP_TLANMENSAGENS;
};

}  // namespace ondrel
