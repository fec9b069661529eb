#pragma once
// Manager of the documents of an autonomous worker by competence month (KRH_BASE_TTERC_DOCREF).
#include <string>

#include "people/uKRH_BASE_TTERC_DOCREFDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TTERC_DOCREFMGR : public TMgrTercRH<TKRH_BASE_TTERC_DOCREFMGR, TKRH_BASE_TTERC_DOCREF, true> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_DOCREFMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_DOCREF";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTERC_DOCREF";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrRef;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr: plain, tpTable; CreateMgrRef: keyed, no post mode; CreateMgrFirst0: plain,
    // tpFirst0 on either module.
    using TMgrTercRH::CreateMgrFirst0;
    // Keyed by BDREFTERC with tpFirst0 on either module.
    static TKRH_BASE_TTERC_DOCREFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
        return CriaMgrRefNoModulo(prOwner, prCad, true, tpFirst0);
    }
};

}  // namespace ondrel
