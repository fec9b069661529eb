/*
 * Creates the access object for the KRH_ESOCIAL_TOCORRENCIA_EVT table and leaves the reading and
 * writing to its base classes.
 */
#include "esocial/uKRH_ESOCIAL_TOCORRENCIA_EVTDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_ESOCIAL_TOCORRENCIA_EVTMGR* TKRH_ESOCIAL_TOCORRENCIA_EVTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TOCORRENCIA_EVTMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"), std::string("tbKRH_ESOCIAL_TOCORRENCIA_EVT"),
                                      std::string("KRH_ESOCIAL_TOCORRENCIA_EVT"), dtFireBird, tpTable, std::string(""));
}

bool TKRH_ESOCIAL_TOCORRENCIA_EVTMGR::Inicializa() {
    // The base setup is called by name because this override takes its place in the virtual call.
    TKRH_ESOCIAL_TOCORRENCIA_EVT::Inicializa();
    return true;
}

}  // namespace ondrel
