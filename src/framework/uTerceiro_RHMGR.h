#pragma once
// The suite's third parties' HR data (TTERCEIRO_RH: mobile phone, birth date and place, and the
// like), one row per third party.
#include <string>

#include "records/TTERCEIRO_RH.h"

namespace ondrel {

class TTERCEIRO_RHMGR : public TTabela_TTERCEIRO_RH {
public:
    using TTabela_TTERCEIRO_RH::TTabela_TTERCEIRO_RH;
    std::string ClassName() const override { return "TTERCEIRO_RHMGR"; }
    // dmQEV when prCad, else dmQEVConsulta.
    static TTERCEIRO_RHMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Post mode tpFirst0 when editing; prDataModule as TTERCEIRO_REFMGR::CreateMgrRefFirst0.
    static TTERCEIRO_RHMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad, const std::string& prDataModule = "");
};

}  // namespace ondrel
