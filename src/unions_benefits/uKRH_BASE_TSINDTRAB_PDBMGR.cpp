/*
 * Lists the percentage tables linked to a union, or to every union when the code is 0.
 */
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TSINDTRAB_PMGR* TKRH_BASE_TSINDTRAB_PMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TSINDTRAB_P"),
        std::string("KRH_BASE_TSINDTRAB_P"), dtFireBird, tpTable, std::string());
}

// Returns true once the base initialisation has run.
bool TKRH_BASE_TSINDTRAB_PMGR::Inicializa() {
    TKRH_BASE_TSINDTRAB_P::Inicializa();
    return true;
}

void TKRH_BASE_TSINDTRAB_PMGR::SelectConsulta(int prCodSind) {
    // "select *" over three tables returns bdcodsintrab and bdcodsin_p more than once. Links
    // without their union or percentage table are left out.
    std::string wSQL = "select * from KRH_BASE_TSINDTRAB_P vinc join KRH_BASE_TSINDTRAB sind on sind.bdcodsintrab = "
                       "vinc.bdcodsintrab join KRH_BASE_TSINDTRAB_PERC perc on perc.bdcodsin_p = vinc.bdcodsin_p ";
    if (prCodSind != 0) wSQL += " where vinc.bdcodsintrab = " + IntToStr(prCodSind) + " ";
    CommandText(wSQL, 0);
}

}  // namespace ondrel
