#pragma once
// eSocial kinds of tax allocation unit.
#include "records/KRH_BASE_TTIPOLOTACAO.h"

namespace ondrel {

class TTipoLotacao : public TTabela_KRH_BASE_TTIPOLOTACAO {
public:
    using TTabela_KRH_BASE_TTIPOLOTACAO::TTabela_KRH_BASE_TTIPOLOTACAO;
    std::string ClassName() const override { return "TTipoLotacao"; }
};

}  // namespace ondrel
