#pragma once
// Standard links of the domestic portal's standard rubrics to standard pay items.
#include <string>

#include "esocial/uKRHF_BASE_TRUBRICAS_DOM_VER_PDDB.h"

namespace ondrel {

class TClientDataSet;

class TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR : public TKRHF_BASE_TRUBRICAS_DOM_VER_PD {
public:
    using TKRHF_BASE_TRUBRICAS_DOM_VER_PD::TKRHF_BASE_TRUBRICAS_DOM_VER_PD;
    std::string ClassName() const override { return "TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR"; }
    bool Inicializa() override;
    static TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
