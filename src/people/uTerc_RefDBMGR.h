#pragma once
// Manager of the civil state, education and income-tax dependants of an autonomous worker by competence month (KRH_BASE_TTERC_REF).
#include <string>

#include "people/uTerc_RefDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TTerc_RefMGR : public TMgrTercRH<TTerc_RefMGR, TTerc_Ref, true> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TTerc_RefMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_REF";
    static constexpr const char* kDataSet = "tbTerc_Ref";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrRef;
    using TMgrTercRH::CreateMgrRefFirst0;

    // The worker's row in force at a competence month: the latest row not after it.
    void Select_Nearest(int prCodTer, int prRefTerc);
};

}  // namespace ondrel
