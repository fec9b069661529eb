/*
 * Serves the social security incidence codes, picked by code or listed in code order. A manager
 * from either factory holds one dataset, so a new selection takes the place of the statement set
 * before it.
 */
#include "esocial/uKRH_ESOCIAL_TINCID_INSSDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_ESOCIAL_TINCID_INSSMGR* TKRH_ESOCIAL_TINCID_INSSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_INSSMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_INSS"), std::string("KRH_ESOCIAL_TINCID_INSS"), dtFireBird, tpTable, std::string());
}

TKRH_ESOCIAL_TINCID_INSSMGR* TKRH_ESOCIAL_TINCID_INSSMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_INSSMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_INSS"), std::string("KRH_ESOCIAL_TINCID_INSS"), dtFireBird, tpFirst0, std::string());
}

// The inherited setup runs first and its result is not passed on: true is returned whenever that
// call returns.
bool TKRH_ESOCIAL_TINCID_INSSMGR::Inicializa() {
    TKRH_ESOCIAL_TINCID_INSS::Inicializa();
    return true;
}

// An unknown code leaves an empty result and raises no error of its own here, so the caller has to
// test for rows before reading the description.
void TKRH_ESOCIAL_TINCID_INSSMGR::Select_Edit(int prCodigo) { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_INSS WHERE BDCODINSS = " + IntToStr(prCodigo), 0); }

void TKRH_ESOCIAL_TINCID_INSSMGR::GetConsulta() { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_INSS ORDER BY BDCODINSS", 0); }

}  // namespace ondrel
