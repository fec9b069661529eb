/*
 * Declares the manager that adds creation through the factory and an initialisation override to
 * the record class it derives from.
 */
#pragma once
// The standard rubrics of the domestic-employer portal.
#include <string>

#include "esocial/uKRHF_BASE_TRUBRICAS_DOM_PADRAODB.h"

namespace ondrel {

class TClientDataSet;

class TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR : public TKRHF_BASE_TRUBRICAS_DOM_PADRAO {
public:
    using TKRHF_BASE_TRUBRICAS_DOM_PADRAO::TKRHF_BASE_TRUBRICAS_DOM_PADRAO;
    std::string ClassName() const override { return "TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR"; }
    bool Inicializa() override;
    // prCad has no default in either factory method, so callers must choose between the two data
    // modules themselves.
    static TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
