/*
 * Queries the indices that unions apply to averages plans, either with descriptions for display or
 * as plain rows for editing. In both selects a union code of 0 drops the filter.
 */
#include "unions_benefits/uKRH_BASE_TSINDTRAB_INDICESDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TSINDTRAB_INDICESMGR* TKRH_BASE_TSINDTRAB_INDICESMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_INDICESMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TSINDTRAB_INDICES"),
        std::string("KRH_BASE_TSINDTRAB_INDICES"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_TSINDTRAB_INDICESMGR* TKRH_BASE_TSINDTRAB_INDICESMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_INDICESMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TSINDTRAB_INDICES"),
        std::string("KRH_BASE_TSINDTRAB_INDICES"), dtFireBird, tpFirst0, std::string());
}

// The base initialisation runs first; the result is true regardless of it.
bool TKRH_BASE_TSINDTRAB_INDICESMGR::Inicializa() {
    TKRH_BASE_TSINDTRAB_INDICES::Inicializa();
    return true;
}

void TKRH_BASE_TSINDTRAB_INDICESMGR::Select_Consulta(int prCodSind) {
    // These are inner joins, so an entry whose union, index or plan is not found is missing from
    // this list. Select_Edit reads the table alone and still returns it.
    std::string wSQL = "Select INDM.*, SIND.BDDESCSINTRAB, TIND.BDDESCIND, PMS.BDDESCPMS from KRH_BASE_TSINDTRAB_INDICES "
                       "INDM join KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = INDM.BDCODSINTRAB) join TINDICES TIND "
                       "on (TIND.BDCODIND = INDM.BDCODIND) join KRH_BASE_PLANO_MEDIAS_SIND PMS on (PMS.BDCODPMS = "
                       "INDM.BDCODPMS) ";
    if (prCodSind != 0) wSQL += " where INDM.BDCODSINTRAB = " + IntToStr(prCodSind);
    // The space before "order by" keeps the text valid when the filter above ends in a number.
    CommandText(wSQL + " order by INDM.BDCODSINTRAB, INDM.BDCODLANIND ", 0);
}

void TKRH_BASE_TSINDTRAB_INDICESMGR::Select_Edit(int prCodSind) {
    std::string wSQL = "select * from KRH_BASE_TSINDTRAB_INDICES";
    if (prCodSind != 0) wSQL += " where BDCODSINTRAB = " + IntToStr(prCodSind);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
