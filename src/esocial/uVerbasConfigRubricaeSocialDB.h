#pragma once
// The eSocial rubric nature each pay item is declared under.
#include "records/KRH_BASE_TRUBRICAESOCIAL_VER.h"

namespace ondrel {

class TVerbasConfigRubricaeSocial : public TTabela_KRH_BASE_TRUBRICAESOCIAL_VER {
public:
    using TTabela_KRH_BASE_TRUBRICAESOCIAL_VER::TTabela_KRH_BASE_TRUBRICAESOCIAL_VER;
    std::string ClassName() const override { return "TVerbasConfigRubricaeSocial"; }
};

}  // namespace ondrel
