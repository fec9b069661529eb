#pragma once
// Registry of the eSocial records generated per company.
#include <string>

#include "esocial/uKRH_ES_EMP_TREGISTRO_ESOCIALDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_ES_EMP_TREGISTRO_ESOCIALMGR : public TKRH_ES_EMP_TREGISTRO_ESOCIAL {
public:
    using TKRH_ES_EMP_TREGISTRO_ESOCIAL::TKRH_ES_EMP_TREGISTRO_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_EMP_TREGISTRO_ESOCIALMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_ES_EMP_TREGISTRO_ESOCIAL" on dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_ES_EMP_TREGISTRO_ESOCIALMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ES_EMP_TREGISTRO_ESOCIALMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
