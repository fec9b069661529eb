#pragma once
// eSocial reasons that termination settings and transfers refer to.
#include "records/KRH_BASE_TMOTESOCIAL_ENT.h"

namespace ondrel {

class TKRH_BASE_TMOTESOCIAL_ENT : public TTabela_KRH_BASE_TMOTESOCIAL_ENT {
public:
    using TTabela_KRH_BASE_TMOTESOCIAL_ENT::TTabela_KRH_BASE_TMOTESOCIAL_ENT;
    std::string ClassName() const override { return "TKRH_BASE_TMOTESOCIAL_ENT"; }
};

}  // namespace ondrel
