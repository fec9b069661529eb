#pragma once
// Manager of the photo of an autonomous worker (KRH_BASE_TTERC_IMG).
#include <string>

#include "people/uTerc_IMGDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TTerc_IMGMGR : public TMgrTercRH<TTerc_IMGMGR, TTerc_IMG, false> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TTerc_IMGMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_IMG";
    static constexpr const char* kDataSet = "tbTerc_IMG";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrFirst0;
};

}  // namespace ondrel
