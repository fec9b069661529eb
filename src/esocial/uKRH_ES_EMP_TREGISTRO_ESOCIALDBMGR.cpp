/*
 * Creates access objects for the registry table KRH_ES_EMP_TREGISTRO_ESOCIAL, in either of two
 * post modes, and adds no queries of its own.
 */
#include "esocial/uKRH_ES_EMP_TREGISTRO_ESOCIALDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_ES_EMP_TREGISTRO_ESOCIALMGR* TKRH_ES_EMP_TREGISTRO_ESOCIALMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ES_EMP_TREGISTRO_ESOCIALMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ES_EMP_TREGISTRO_ESOCIAL"),
                                      std::string("KRH_ES_EMP_TREGISTRO_ESOCIAL"), dtFireBird, tpTable, std::string(""));
}

// The variant with post mode tpFirst0; dataset, table and data module are chosen as in CreateMgr.
TKRH_ES_EMP_TREGISTRO_ESOCIALMGR* TKRH_ES_EMP_TREGISTRO_ESOCIALMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ES_EMP_TREGISTRO_ESOCIALMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ES_EMP_TREGISTRO_ESOCIAL"),
                                      std::string("KRH_ES_EMP_TREGISTRO_ESOCIAL"), dtFireBird, tpFirst0, std::string(""));
}

bool TKRH_ES_EMP_TREGISTRO_ESOCIALMGR::Inicializa() {
    // Overriding hides the record class's setup, so it is called explicitly before answering true.
    TKRH_ES_EMP_TREGISTRO_ESOCIAL::Inicializa();
    return true;
}

}  // namespace ondrel
