/*
 * Serves the FGTS incidence codes to the search edit and to lists. The module chosen at creation
 * decides whether the dataset belongs to the editing or the consultation side, and both selections
 * run on it through CommandText.
 */
#include "esocial/uKRH_ESOCIAL_TINCID_FGTSDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_ESOCIAL_TINCID_FGTSMGR* TKRH_ESOCIAL_TINCID_FGTSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_FGTSMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_FGTS"), std::string("KRH_ESOCIAL_TINCID_FGTS"), dtFireBird, tpTable, std::string());
}

TKRH_ESOCIAL_TINCID_FGTSMGR* TKRH_ESOCIAL_TINCID_FGTSMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_FGTSMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_FGTS"), std::string("KRH_ESOCIAL_TINCID_FGTS"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_ESOCIAL_TINCID_FGTSMGR::Inicializa() {
    TKRH_ESOCIAL_TINCID_FGTS::Inicializa();
    return true;
}

// The filter is applied to every value, so 0 or -1 finds a row only if that code is stored; the
// unfiltered list is left to GetConsulta.
void TKRH_ESOCIAL_TINCID_FGTSMGR::Select_Edit(int prCodigo) { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_FGTS WHERE BDCODFGTS = " + IntToStr(prCodigo), 0); }

void TKRH_ESOCIAL_TINCID_FGTSMGR::GetConsulta() { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_FGTS ORDER BY BDCODFGTS", 0); }

}  // namespace ondrel
