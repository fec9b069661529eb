#pragma once
// Manager of the physical traits of an autonomous worker (KRH_BASE_TTERC_FIS).
#include <string>

#include "people/uKRH_BASE_TTERC_FISDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TTERC_FISMGR : public TMgrTercRH<TKRH_BASE_TTERC_FISMGR, TKRH_BASE_TTERC_FIS, false> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_FISMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_FIS";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTERC_FIS";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrFirst0;
};

}  // namespace ondrel
