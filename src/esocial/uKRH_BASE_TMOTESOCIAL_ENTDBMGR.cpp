/*
 * Gives access to the table of eSocial reasons, either as one code for the search edit or as the
 * full list in code order. Both factories bind the same dataset and table, and the selections run
 * through the inherited CommandText on whichever module was chosen at creation.
 */
#include "esocial/uKRH_BASE_TMOTESOCIAL_ENTDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_BASE_TMOTESOCIAL_ENTMGR* TKRH_BASE_TMOTESOCIAL_ENTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TMOTESOCIAL_ENTMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TMOTESOCIAL_ENT"), std::string("KRH_BASE_TMOTESOCIAL_ENT"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_TMOTESOCIAL_ENTMGR* TKRH_BASE_TMOTESOCIAL_ENTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TMOTESOCIAL_ENTMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TMOTESOCIAL_ENT"), std::string("KRH_BASE_TMOTESOCIAL_ENT"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_BASE_TMOTESOCIAL_ENTMGR::Inicializa() {
    TKRH_BASE_TMOTESOCIAL_ENT::Inicializa();
    return true;
}

// No value means "all" here: 0 or a negative number is compared like any other code, so callers
// who want the list use GetConsulta.
void TKRH_BASE_TMOTESOCIAL_ENTMGR::Select_Edit(int prCodigo) { CommandText("select * from KRH_BASE_TMOTESOCIAL_ENT where BDCODMOTESENT = " + IntToStr(prCodigo) + " order by BDDESCMOTESENT", 0); }

void TKRH_BASE_TMOTESOCIAL_ENTMGR::GetConsulta() { CommandText("select * from KRH_BASE_TMOTESOCIAL_ENT order by BDCODMOTESENT", 0); }

}  // namespace ondrel
