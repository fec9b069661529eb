/*
 * Creates managers bound to TTERCEIRO_RH, on the editing or the consultation module according to
 * prCad.
 */
#include "framework/uTerceiro_RHMGR.h"

namespace ondrel {

TTERCEIRO_RHMGR* TTERCEIRO_RHMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return Create<TTERCEIRO_RHMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbTerceiro_RH", "TTERCEIRO_RH",
                                   dtFireBird, tpTable);
}

TTERCEIRO_RHMGR* TTERCEIRO_RHMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad, const std::string& prDataModule) {
    // A given module replaces both defaults; prCad still picks the post mode below.
    const std::string modulo = !prDataModule.empty() ? prDataModule : prCad ? "dmQEV" : "dmQEVConsulta";
    return Create<TTERCEIRO_RHMGR>(prOwner, modulo, "tbTerceiro_RH", "TTERCEIRO_RH", dtFireBird,
                                   prCad ? tpFirst0 : tpTable);
}

}  // namespace ondrel
