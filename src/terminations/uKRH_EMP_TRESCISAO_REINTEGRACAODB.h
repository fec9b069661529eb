#pragma once
// Record of a termination reversed by a reinstatement (KRH_EMP_TRESCISAO_REINTEGRACAO).
#include "records/KRH_EMP_TRESCISAO_REINTEGRACAO.h"

namespace ondrel {

class TKRH_EMP_TRESCISAO_REINTEGRACAO : public TTabela_KRH_EMP_TRESCISAO_REINTEGRACAO {
public:
    using TTabela_KRH_EMP_TRESCISAO_REINTEGRACAO::TTabela_KRH_EMP_TRESCISAO_REINTEGRACAO;
    std::string ClassName() const override { return "TKRH_EMP_TRESCISAO_REINTEGRACAO"; }
};

}  // namespace ondrel
