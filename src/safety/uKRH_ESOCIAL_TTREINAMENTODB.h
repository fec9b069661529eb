#pragma once
// An eSocial training code.
#include "records/KRH_ESOCIAL_TTREINAMENTO.h"

namespace ondrel {

class TKRH_ESOCIAL_TTREINAMENTO : public TTabela_KRH_ESOCIAL_TTREINAMENTO {
public:
    using TTabela_KRH_ESOCIAL_TTREINAMENTO::TTabela_KRH_ESOCIAL_TTREINAMENTO;
};

}  // namespace ondrel
