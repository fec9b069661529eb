/*
 * Wraps the table record of KRH_BASE_TMOTESOCIAL_RESC in a named class without adding fields or
 * rules.
 */
#pragma once
// eSocial termination reasons.
#include "records/KRH_BASE_TMOTESOCIAL_RESC.h"

namespace ondrel {

class TMotRescESocial : public TTabela_KRH_BASE_TMOTESOCIAL_RESC {
public:
    using TTabela_KRH_BASE_TMOTESOCIAL_RESC::TTabela_KRH_BASE_TMOTESOCIAL_RESC;
    std::string ClassName() const override { return "TMotRescESocial"; }
};

}  // namespace ondrel
