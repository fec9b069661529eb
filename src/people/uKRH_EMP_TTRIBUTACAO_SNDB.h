#pragma once
// Record of a company's Simples Nacional taxation by competence month (KRH_EMP_TTRIBUTACAO_SN).
#include "records/KRH_EMP_TTRIBUTACAO_SN.h"

namespace ondrel {

class TKRH_EMP_TTRIBUTACAO_SN : public TTabela_KRH_EMP_TTRIBUTACAO_SN {
public:
    using TTabela_KRH_EMP_TTRIBUTACAO_SN::TTabela_KRH_EMP_TTRIBUTACAO_SN;
};

}  // namespace ondrel
