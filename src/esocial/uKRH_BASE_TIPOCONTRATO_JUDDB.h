#pragma once
// eSocial contract types of labour lawsuits.
#include "records/KRH_BASE_TIPOCONTRATO_JUD.h"

namespace ondrel {

class TKRH_BASE_TIPOCONTRATO_JUD : public TTabela_KRH_BASE_TIPOCONTRATO_JUD {
public:
    using TTabela_KRH_BASE_TIPOCONTRATO_JUD::TTabela_KRH_BASE_TIPOCONTRATO_JUD;
    std::string ClassName() const override { return "TKRH_BASE_TIPOCONTRATO_JUD"; }
};

}  // namespace ondrel
