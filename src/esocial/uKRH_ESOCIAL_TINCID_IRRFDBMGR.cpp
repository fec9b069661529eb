/*
 * Serves the KRH_ESOCIAL_TINCID_IRRF table through the DAO factory, on the registration or the
 * consultation data module, whole in code order or narrowed to one code.
 */
#include "esocial/uKRH_ESOCIAL_TINCID_IRRFDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_ESOCIAL_TINCID_IRRFMGR* TKRH_ESOCIAL_TINCID_IRRFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_IRRFMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_IRRF"), std::string("KRH_ESOCIAL_TINCID_IRRF"), dtFireBird, tpTable, std::string());
}

// Differs from CreateMgr only in the post mode, tpFirst0 instead of tpTable.
TKRH_ESOCIAL_TINCID_IRRFMGR* TKRH_ESOCIAL_TINCID_IRRFMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_IRRFMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TINCID_IRRF"), std::string("KRH_ESOCIAL_TINCID_IRRF"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_ESOCIAL_TINCID_IRRFMGR::Inicializa() {
    // The qualified call keeps the base setup running, which this override would otherwise
    // replace.
    TKRH_ESOCIAL_TINCID_IRRF::Inicializa();
    return true;
}

// Code 11 ends the statement in BDCODIRRF = 11; an int needs no quoting.
void TKRH_ESOCIAL_TINCID_IRRFMGR::Select_Edit(int prCodigo) { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_IRRF WHERE BDCODIRRF = " + IntToStr(prCodigo), 0); }

void TKRH_ESOCIAL_TINCID_IRRFMGR::GetConsulta() { CommandText("SELECT * FROM KRH_ESOCIAL_TINCID_IRRF ORDER BY BDCODIRRF", 0); }

}  // namespace ondrel
