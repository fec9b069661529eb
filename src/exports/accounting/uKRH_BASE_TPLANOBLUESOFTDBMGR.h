/*
 * Declares the manager through which plans are listed and edited; the other BlueSoft tables refer
 * to a plan by its BDCODPLABS, which both selects return beside the description.
 */
#pragma once
// The BlueSoft export plans.
#include "exports/accounting/uKRH_BASE_TPLANOBLUESOFTDB.h"

namespace ondrel {

class TKRH_BASE_TPLANOBLUESOFTMGR : public TKRH_BASE_TPLANOBLUESOFT {
public:
    using TKRH_BASE_TPLANOBLUESOFT::TKRH_BASE_TPLANOBLUESOFT;
    std::string ClassName() const override { return "TKRH_BASE_TPLANOBLUESOFTMGR"; }
    static TKRH_BASE_TPLANOBLUESOFTMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TPLANOBLUESOFTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Consulta();
    // One plan; 0 lists every plan.
    void Select_Edit(int prPlano);
};

}  // namespace ondrel
