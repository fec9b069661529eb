/*
 * Creates managers for KRHF_BASE_TRUBRICAS_DOM_PADRAO through TDAOFactory, on dmRHCadastro when
 * prCad is true and on dmRHConsulta otherwise.
 */
#include "esocial/uKRHF_BASE_TRUBRICAS_DOM_PADRAODBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR* TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRHF_BASE_TRUBRICAS_DOM_PADRAO"),
                                      std::string("KRHF_BASE_TRUBRICAS_DOM_PADRAO"), dtFireBird, tpTable, std::string(""));
}

// Same modules, dataset and table as CreateMgr; only the post mode changes, from tpTable to
// tpFirst0.
TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR* TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRHF_BASE_TRUBRICAS_DOM_PADRAO"),
                                      std::string("KRHF_BASE_TRUBRICAS_DOM_PADRAO"), dtFireBird, tpFirst0, std::string(""));
}

// Runs the inherited initialisation but drops its bool result, so callers get true unless that
// call throws.
bool TKRHF_BASE_TRUBRICAS_DOM_PADRAOMGR::Inicializa() {
    TKRHF_BASE_TRUBRICAS_DOM_PADRAO::Inicializa();
    return true;
}

}  // namespace ondrel
