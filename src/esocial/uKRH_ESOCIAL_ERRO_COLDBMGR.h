#pragma once
// eSocial messages per worker and competence month, with the consultation that names their event and kind.
#include <string>

#include "esocial/uKRH_ESOCIAL_ERRO_COLDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_ESOCIAL_ERRO_COLMGR : public TKRH_ESOCIAL_ERRO_COL {
public:
    using TKRH_ESOCIAL_ERRO_COL::TKRH_ESOCIAL_ERRO_COL;
    std::string ClassName() const override { return "TKRH_ESOCIAL_ERRO_COLMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_ESOCIAL_ERRO_COL" on dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_ESOCIAL_ERRO_COLMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_ERRO_COLMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // The messages of a competence month and error code (each left out when empty), with the
    // event kind's description in BDCODEVENTO and the message kind's word in BDCODTIPO. Both
    // texts go into the statement as quoted literals.
    void Select_ConsultaErroseSocial(const std::string& prRef, const std::string& prErro);
};

}  // namespace ondrel
