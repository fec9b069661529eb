#pragma once
// Manager of the parents and spouse of an autonomous worker (KRH_BASE_TTERC_PARENT).
#include <string>

#include "people/uKRH_BASE_TTERC_PARENTDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TTERC_PARENTMGR : public TMgrTercRH<TKRH_BASE_TTERC_PARENTMGR, TKRH_BASE_TTERC_PARENT, false> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_PARENTMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_PARENT";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTERC_PARENT";

    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr: plain, tpTable; CreateMgrFirst0: tpFirst0 on either module.
    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrFirst0;
};

}  // namespace ondrel
