/*
 * Creates managers bound to TTERCEIRO_REF, either in plain table mode or, through
 * CreateMgrRefFirst0, with BDREFEMP as an extra argument.
 */
#include "framework/uTerceiro_RefMGR.h"

namespace ondrel {

TTERCEIRO_REFMGR* TTERCEIRO_REFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return Create<TTERCEIRO_REFMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbTerceiro_Ref", "TTERCEIRO_REF",
                                    dtFireBird, tpTable);
}

TTERCEIRO_REFMGR* TTERCEIRO_REFMGR::CreateMgrRefFirst0(TComponent* prOwner, bool prCad,
                                                       const std::string& prDataModule) {
    const std::string modulo = !prDataModule.empty() ? prDataModule : prCad ? "dmQEV" : "dmQEVConsulta";
    // Reading passes no post mode and leaves it to this overload of Create; only editing asks for
    // tpFirst0.
    if (!prCad) return Create<TTERCEIRO_REFMGR>(prOwner, modulo, "tbTerceiro_Ref", "TTERCEIRO_REF", "BDREFEMP", dtFireBird);
    return Create<TTERCEIRO_REFMGR>(prOwner, modulo, "tbTerceiro_Ref", "TTERCEIRO_REF", "BDREFEMP", dtFireBird,
                                    tpFirst0, std::string());
}

}  // namespace ondrel
