/*
 * Builds the data-access objects and queries for the pay items excluded from a plan's averages.
 * Both queries start from the select head in fSQLCamposFromJoin and add their own filters and the
 * same sort order, so their rows have the same columns.
 */
#include "unions_benefits/uKRH_BASE_VERBA_EXC_MEDIASDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_VERBA_EXC_MEDIASMGR* TKRH_BASE_VERBA_EXC_MEDIASMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_VERBA_EXC_MEDIASMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_VERBA_EXC_MEDIAS"),
        std::string("KRH_BASE_VERBA_EXC_MEDIAS"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_VERBA_EXC_MEDIASMGR* TKRH_BASE_VERBA_EXC_MEDIASMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_VERBA_EXC_MEDIASMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_VERBA_EXC_MEDIAS"),
        std::string("KRH_BASE_VERBA_EXC_MEDIAS"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_BASE_VERBA_EXC_MEDIASMGR::Inicializa() {
    TKRH_BASE_VERBA_EXC_MEDIAS::Inicializa();
    return true;
}

// The callers' filters and sort keys use the aliases E, P and V set here, so renaming one means
// changing them too. Both joins are inner: an exclusion whose plan or pay item no longer exists is
// not listed.
std::string TKRH_BASE_VERBA_EXC_MEDIASMGR::fSQLCamposFromJoin() {
    return "select E.BDCODPMS, E.BDCODVER, E.BDTIPOCALCIMS, P.BDDESCPMS, V.BDCLAVER, V.BDDESCVER from "
           "KRH_BASE_VERBA_EXC_MEDIAS E join krh_base_plano_medias_sind P on (P.BDCODPMS = E.BDCODPMS) join "
           "KRH_BASE_TVERBAS V on (V.BDCODVER = E.BDCODVER) ";
}

void TKRH_BASE_VERBA_EXC_MEDIASMGR::Select_Consulta(int prCODPMS) {
    std::string wSQL = fSQLCamposFromJoin();
    if (prCODPMS != 0) wSQL += " where E.BDCODPMS = " + IntToStr(prCODPMS);
    CommandText(wSQL + "order by E.BDCODPMS, E.BDTIPOCALCIMS, V.BDCLAVER ", 0);
}

void TKRH_BASE_VERBA_EXC_MEDIASMGR::Select_ConsultaTipoCalc(int prCODPMS, TTipoMediaSindExc prTIPOCALCIMS) {
    std::string wSQL = fSQLCamposFromJoin();
    if (prCODPMS != 0) wSQL += " where E.BDCODPMS = " + IntToStr(prCODPMS);
    // Without a plan filter the kind's condition is the first one and has to open the where
    // clause; with plan 7 it follows as a second condition.
    wSQL += prCODPMS != 0 ? " and " : " where ";
    // The enumerator's number is compared with the column, so renumbering TTipoMediaSindExc would
    // change which stored rows match.
    wSQL += " E.BDTIPOCALCIMS = " + IntToStr(int(prTIPOCALCIMS));
    CommandText(wSQL + "order by E.BDCODPMS, E.BDTIPOCALCIMS, V.BDCLAVER ", 0);
}

}  // namespace ondrel
