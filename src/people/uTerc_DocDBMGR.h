#pragma once
// Manager of the fixed documents of an autonomous worker, their scanned images and the eSocial qualification status (KRH_BASE_TTERC_DOC).
#include <string>

#include "people/uTerc_DocDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TTerc_DocMGR : public TMgrTercRH<TTerc_DocMGR, TTerc_Doc, false> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TTerc_DocMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_DOC";
    static constexpr const char* kDataSet = "tbTerc_Doc";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrFirst0;
};

}  // namespace ondrel
