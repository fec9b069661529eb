#pragma once
// eSocial codes of a pay item's incidence on FGTS.
#include "records/KRH_ESOCIAL_TINCID_FGTS.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_FGTS : public TTabela_KRH_ESOCIAL_TINCID_FGTS {
public:
    using TTabela_KRH_ESOCIAL_TINCID_FGTS::TTabela_KRH_ESOCIAL_TINCID_FGTS;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_FGTS"; }
};

}  // namespace ondrel
