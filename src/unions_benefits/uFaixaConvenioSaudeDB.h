#pragma once
// Older model: an age bracket of a health-plan code in a plan's bracket table of a competence month.
#include "records/KRH_BASE_TFAIXA_CONV_SAUDE.h"

namespace ondrel {

class TFaixaConvenioSaude : public TTabela_KRH_BASE_TFAIXA_CONV_SAUDE {
public:
    using TTabela_KRH_BASE_TFAIXA_CONV_SAUDE::TTabela_KRH_BASE_TFAIXA_CONV_SAUDE;
};

}  // namespace ondrel
