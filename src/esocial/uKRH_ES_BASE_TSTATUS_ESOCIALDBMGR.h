#pragma once
// Statuses of generated eSocial records.
#include <string>

#include "esocial/uKRH_ES_BASE_TSTATUS_ESOCIALDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_ES_BASE_TSTATUS_ESOCIALMGR : public TKRH_ES_BASE_TSTATUS_ESOCIAL {
public:
    using TKRH_ES_BASE_TSTATUS_ESOCIAL::TKRH_ES_BASE_TSTATUS_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_BASE_TSTATUS_ESOCIALMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_ES_BASE_TSTATUS_ESOCIAL" on dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_ES_BASE_TSTATUS_ESOCIALMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ES_BASE_TSTATUS_ESOCIALMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
