#pragma once
// eSocial codes of a pay item's incidence on the union contribution.
#include "records/KRH_ESOCIAL_TINCID_SIND.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_SIND : public TTabela_KRH_ESOCIAL_TINCID_SIND {
public:
    using TTabela_KRH_ESOCIAL_TINCID_SIND::TTabela_KRH_ESOCIAL_TINCID_SIND;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_SIND"; }
};

}  // namespace ondrel
