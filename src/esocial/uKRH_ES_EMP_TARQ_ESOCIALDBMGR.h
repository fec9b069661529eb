#pragma once
// The XML documents of the generated eSocial records.
#include <string>

#include "esocial/uKRH_ES_EMP_TARQ_ESOCIALDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_ES_EMP_TARQ_ESOCIALMGR : public TKRH_ES_EMP_TARQ_ESOCIAL {
public:
    using TKRH_ES_EMP_TARQ_ESOCIAL::TKRH_ES_EMP_TARQ_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_EMP_TARQ_ESOCIALMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_ES_EMP_TARQ_ESOCIAL" on dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_ES_EMP_TARQ_ESOCIALMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ES_EMP_TARQ_ESOCIALMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
