/*
 * Creates access objects for the status table KRH_ES_BASE_TSTATUS_ESOCIAL; selections are left to
 * the caller through the inherited members.
 */
#include "esocial/uKRH_ES_BASE_TSTATUS_ESOCIALDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_ES_BASE_TSTATUS_ESOCIALMGR* TKRH_ES_BASE_TSTATUS_ESOCIALMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ES_BASE_TSTATUS_ESOCIALMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ES_BASE_TSTATUS_ESOCIAL"),
                                      std::string("KRH_ES_BASE_TSTATUS_ESOCIAL"), dtFireBird, tpTable, std::string(""));
}

// Takes the same arguments as CreateMgr and opens the same table, but with post mode tpFirst0.
TKRH_ES_BASE_TSTATUS_ESOCIALMGR* TKRH_ES_BASE_TSTATUS_ESOCIALMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ES_BASE_TSTATUS_ESOCIALMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ES_BASE_TSTATUS_ESOCIAL"),
                                      std::string("KRH_ES_BASE_TSTATUS_ESOCIAL"), dtFireBird, tpFirst0, std::string(""));
}

bool TKRH_ES_BASE_TSTATUS_ESOCIALMGR::Inicializa() {
    // Runs the setup of the record class, which would be skipped without this call; the result is
    // true regardless.
    TKRH_ES_BASE_TSTATUS_ESOCIAL::Inicializa();
    return true;
}

}  // namespace ondrel
