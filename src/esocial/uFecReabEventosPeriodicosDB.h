#pragma once
// Closings and reopenings of the periodic eSocial events per company and competence month.
#include "records/KRH_ESOCIAL_FECHAMENTO.h"

namespace ondrel {

class TFecReabEventosPeriodicos : public TTabela_KRH_ESOCIAL_FECHAMENTO {
public:
    using TTabela_KRH_ESOCIAL_FECHAMENTO::TTabela_KRH_ESOCIAL_FECHAMENTO;
    std::string ClassName() const override { return "TFecReabEventosPeriodicos"; }
};

}  // namespace ondrel
