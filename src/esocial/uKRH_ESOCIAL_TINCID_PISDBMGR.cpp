/*
 * Serves the PIS/PASEP incidence table straight from the DAO factory class, with one query for a
 * single code and one for the whole list.
 */
#include "esocial/uKRH_ESOCIAL_TINCID_PISDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_ESOCIAL_TINCID_PISMGR* TKRH_ESOCIAL_TINCID_PISMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_PISMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ESOCIAL_TINCID_PIS"),
                                      std::string("KRH_ESOCIAL_TINCID_PIS"), dtFireBird, tpTable, std::string(""));
}

// Same dataset and table as CreateMgr; only the post mode changes, to tpFirst0.
TKRH_ESOCIAL_TINCID_PISMGR* TKRH_ESOCIAL_TINCID_PISMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TINCID_PISMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ESOCIAL_TINCID_PIS"),
                                      std::string("KRH_ESOCIAL_TINCID_PIS"), dtFireBird, tpFirst0, std::string(""));
}

bool TKRH_ESOCIAL_TINCID_PISMGR::Inicializa() {
    TDAOFactory::Inicializa();
    return true;
}

void TKRH_ESOCIAL_TINCID_PISMGR::Select_Edit(int prCodigo) {
    // Callers read these columns by name, so a column added or dropped here must change in
    // GetConsulta too. Code 5 selects the row with BDCODPIS = 5.
    CommandText("SELECT BDCODPIS, BDDESCPIS, BDDESCAUXPIS, BDINATIVO FROM KRH_ESOCIAL_TINCID_PIS WHERE BDCODPIS = " +
                    IntToStr(prCodigo),
                0);
}

void TKRH_ESOCIAL_TINCID_PISMGR::GetConsulta() {
    CommandText("SELECT BDCODPIS, BDDESCPIS, BDDESCAUXPIS, BDINATIVO FROM KRH_ESOCIAL_TINCID_PIS ORDER BY BDCODPIS", 0);
}

}  // namespace ondrel
