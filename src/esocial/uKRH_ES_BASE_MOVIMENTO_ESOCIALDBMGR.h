#pragma once
// Movement types of the registry of generated eSocial records.
#include <string>

#include "esocial/uKRH_ES_BASE_MOVIMENTO_ESOCIALDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR : public TKRH_ES_BASE_MOVIMENTO_ESOCIAL {
public:
    using TKRH_ES_BASE_MOVIMENTO_ESOCIAL::TKRH_ES_BASE_MOVIMENTO_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_ES_BASE_MOVIMENTO_ESOCIAL" on dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // The movement type whose acronym is the event's (compared in capitals); 0 when none has it.
    int GetCodTipoRegistro(const std::string& prEvento);
};

}  // namespace ondrel
