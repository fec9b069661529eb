/*
 * Gives access to the table of movement types and translates an event's acronym into its numeric
 * type.
 */
#include "esocial/uKRH_ES_BASE_MOVIMENTO_ESOCIALDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR* TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ES_BASE_MOVIMENTO_ESOCIAL"),
                                      std::string("KRH_ES_BASE_MOVIMENTO_ESOCIAL"), dtFireBird, tpTable, std::string(""));
}

// Only the post mode differs from CreateMgr, tpFirst0 instead of tpTable.
TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR* TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ES_BASE_MOVIMENTO_ESOCIAL"),
                                      std::string("KRH_ES_BASE_MOVIMENTO_ESOCIAL"), dtFireBird, tpFirst0, std::string(""));
}

bool TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR::Inicializa() {
    TKRH_ES_BASE_MOVIMENTO_ESOCIAL::Inicializa();
    return true;
}

int TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR::GetCodTipoRegistro(const std::string& prEvento) {
    // Both sides are in capitals, so "s-1200" finds a row stored as "S-1200". QuotedStr makes the
    // text a valid SQL literal. This replaces whatever selection the object had open.
    CommandText("select * from KRH_ES_BASE_MOVIMENTO_ESOCIAL where upper(BDEVENTO) = " + QuotedStr(UpperCase(prEvento)), 0);
    // Tested before First, as there is no row to read the code from.
    if (IsEmpty()) return 0;
    First();
    return GetCODTMESOCIAL();
}

}  // namespace ondrel
