#pragma once
// eSocial codes of a pay item's incidence on PIS/PASEP. No record class: callers read the columns
// (BDCODPIS, BDDESCPIS, BDDESCAUXPIS, BDINATIVO) by name.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_PISMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_PISMGR"; }
    // Dataset "tbKRH_ESOCIAL_TINCID_PIS" on dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_ESOCIAL_TINCID_PISMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_TINCID_PISMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
