#pragma once
// Links of the installation's domestic rubrics to its pay items.
#include "records/KRH_BASE_TRUBRICAS_DOM_VER.h"

namespace ondrel {

class TVerbasConfigRubricaeSocialDomestica : public TTabela_KRH_BASE_TRUBRICAS_DOM_VER {
public:
    using TTabela_KRH_BASE_TRUBRICAS_DOM_VER::TTabela_KRH_BASE_TRUBRICAS_DOM_VER;
    std::string ClassName() const override { return "TVerbasConfigRubricaeSocialDomestica"; }
};

}  // namespace ondrel
