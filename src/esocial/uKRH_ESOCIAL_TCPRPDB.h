#pragma once
// eSocial codes of a pay item's incidence on own public-servant pension schemes.
#include "records/KRH_ESOCIAL_TCPRP.h"

namespace ondrel {

class TKRH_ESOCIAL_TCPRP : public TTabela_KRH_ESOCIAL_TCPRP {
public:
    using TTabela_KRH_ESOCIAL_TCPRP::TTabela_KRH_ESOCIAL_TCPRP;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TCPRP"; }
};

}  // namespace ondrel
