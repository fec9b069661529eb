#pragma once
// The installation's rubrics of the domestic-employer portal.
#include "records/KRH_BASE_TRUBRICAS_DOM.h"

namespace ondrel {

class TConfigRubricaeSocialDomestica : public TTabela_KRH_BASE_TRUBRICAS_DOM {
public:
    using TTabela_KRH_BASE_TRUBRICAS_DOM::TTabela_KRH_BASE_TRUBRICAS_DOM;
    std::string ClassName() const override { return "TConfigRubricaeSocialDomestica"; }
};

}  // namespace ondrel
