#pragma once
// eSocial codes of a pay item's incidence on income tax (IRRF).
#include "records/KRH_ESOCIAL_TINCID_IRRF.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_IRRF : public TTabela_KRH_ESOCIAL_TINCID_IRRF {
public:
    using TTabela_KRH_ESOCIAL_TINCID_IRRF::TTabela_KRH_ESOCIAL_TINCID_IRRF;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_IRRF"; }
};

}  // namespace ondrel
