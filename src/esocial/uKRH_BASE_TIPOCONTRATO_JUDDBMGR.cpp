/*
 * Opens the table of labour-lawsuit contract types for editing or for lookup. A factory call ties
 * the manager to its data module and dataset, and the select methods then hand the statement text
 * to the inherited CommandText.
 */
#include "esocial/uKRH_BASE_TIPOCONTRATO_JUDDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_BASE_TIPOCONTRATO_JUDMGR* TKRH_BASE_TIPOCONTRATO_JUDMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TIPOCONTRATO_JUDMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TIPOCONTRATO_JUD"), std::string("KRH_BASE_TIPOCONTRATO_JUD"), dtFireBird, tpTable, std::string());
}

// Differs from CreateMgr in the post mode alone; module, dataset and table are the same.
TKRH_BASE_TIPOCONTRATO_JUDMGR* TKRH_BASE_TIPOCONTRATO_JUDMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TIPOCONTRATO_JUDMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TIPOCONTRATO_JUD"), std::string("KRH_BASE_TIPOCONTRATO_JUD"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_BASE_TIPOCONTRATO_JUDMGR::Inicializa() {
    TKRH_BASE_TIPOCONTRATO_JUD::Inicializa();
    return true;
}

void TKRH_BASE_TIPOCONTRATO_JUDMGR::Select_Edit(int prCodigo) {
    std::string wSQL = "select * from KRH_BASE_TIPOCONTRATO_JUD";
    // Zero counts as a code here: 0 adds "where BDCODCONTRATO = 0", while -1 leaves the statement
    // unfiltered.
    if (prCodigo >= 0) wSQL += " where BDCODCONTRATO = " + IntToStr(prCodigo);
    CommandText(wSQL, 0);
}

void TKRH_BASE_TIPOCONTRATO_JUDMGR::Select_Consulta() { CommandText("select * from KRH_BASE_TIPOCONTRATO_JUD", 0); }

}  // namespace ondrel
