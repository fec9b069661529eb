/*
 * Creates managers for KRHF_BASE_TRUBRICAS_DOM_VER_PD through TDAOFactory, on dmRHCadastro when
 * prCad is true and on dmRHConsulta otherwise.
 */
#include "esocial/uKRHF_BASE_TRUBRICAS_DOM_VER_PDDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR* TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRHF_BASE_TRUBRICAS_DOM_VER_PD"),
                                      std::string("KRHF_BASE_TRUBRICAS_DOM_VER_PD"), dtFireBird, tpTable, std::string(""));
}

// Passes tpFirst0 where CreateMgr passes tpTable; the other arguments must stay the same for both
// to reach the same dataset and table.
TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR* TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRHF_BASE_TRUBRICAS_DOM_VER_PD"),
                                      std::string("KRHF_BASE_TRUBRICAS_DOM_VER_PD"), dtFireBird, tpFirst0, std::string(""));
}

// The inherited bool result is not passed on: the method returns true unless the base call throws.
bool TKRHF_BASE_TRUBRICAS_DOM_VER_PDMGR::Inicializa() {
    TKRHF_BASE_TRUBRICAS_DOM_VER_PD::Inicializa();
    return true;
}

}  // namespace ondrel
