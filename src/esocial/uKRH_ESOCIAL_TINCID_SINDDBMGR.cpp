/*
 * Serves the KRH_ESOCIAL_TINCID_SIND table through the DAO factory, either one code at a time or
 * as a list sorted by code.
 */
#include "esocial/uKRH_ESOCIAL_TINCID_SINDDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_ESOCIAL_TINCID_SINDMGR* TKRH_ESOCIAL_TINCID_SINDMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_SINDMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_SIND"), std::string("KRH_ESOCIAL_TINCID_SIND"), dtFireBird, tpTable, std::string());
}

// Kept apart from CreateMgr because the post mode is fixed at creation, here tpFirst0.
TKRH_ESOCIAL_TINCID_SINDMGR* TKRH_ESOCIAL_TINCID_SINDMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_SINDMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_SIND"), std::string("KRH_ESOCIAL_TINCID_SIND"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_ESOCIAL_TINCID_SINDMGR::Inicializa() {
    // Runs the record class's own setup, which this override hides; the answer is true in any
    // case.
    TKRH_ESOCIAL_TINCID_SIND::Inicializa();
    return true;
}

// Code 31 gives BDCODSIND = 31, and a new call replaces the previous selection.
void TKRH_ESOCIAL_TINCID_SINDMGR::Select_Edit(int prCodigo) { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_SIND WHERE BDCODSIND = " + IntToStr(prCodigo), 0); }

void TKRH_ESOCIAL_TINCID_SINDMGR::GetConsulta() { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_SIND ORDER BY BDCODSIND", 0); }

}  // namespace ondrel
