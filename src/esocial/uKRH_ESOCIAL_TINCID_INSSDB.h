#pragma once
// eSocial codes of a pay item's incidence on social security.
#include "records/KRH_ESOCIAL_TINCID_INSS.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_INSS : public TTabela_KRH_ESOCIAL_TINCID_INSS {
public:
    using TTabela_KRH_ESOCIAL_TINCID_INSS::TTabela_KRH_ESOCIAL_TINCID_INSS;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_INSS"; }
};

}  // namespace ondrel
