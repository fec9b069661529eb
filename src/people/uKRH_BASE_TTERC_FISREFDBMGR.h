#pragma once
// Manager of the sex, race and disabilities of an autonomous worker by competence month (KRH_BASE_TTERC_FISREF).
#include <string>

#include "people/uKRH_BASE_TTERC_FISREFDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TTERC_FISREFMGR : public TMgrTercRH<TKRH_BASE_TTERC_FISREFMGR, TKRH_BASE_TTERC_FISREF, true> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_FISREFMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_FISREF";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTERC_FISREF";

    using TMgrTercRH::CreateMgr;
    // CreateMgr: plain, tpTable; CreateMgrFirst0: tpFirst0 when editing, else tpTable; no
    // CreateMgrRef.
    using TMgrTercRH::CreateMgrFirst0;
    // Keyed by BDREFTERC without post mode on either module.
    static TKRH_BASE_TTERC_FISREFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
        return CriaMgrRefNoModulo(prOwner, prCad, false, tpTable);
    }
};

}  // namespace ondrel
