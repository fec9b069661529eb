/*
 * Wraps the table record of KRH_BASE_TMOTESOCIAL_SIT in a named class with the same constructors
 * and fields.
 */
#pragma once
// eSocial leave reasons.
#include "records/KRH_BASE_TMOTESOCIAL_SIT.h"

namespace ondrel {

class TMotSitESocial : public TTabela_KRH_BASE_TMOTESOCIAL_SIT {
public:
    using TTabela_KRH_BASE_TMOTESOCIAL_SIT::TTabela_KRH_BASE_TMOTESOCIAL_SIT;
    std::string ClassName() const override { return "TMotSitESocial"; }
};

}  // namespace ondrel
