/*
 * Reads the kinds of lawsuit repercussion, by code or as a whole, through a manager that a factory
 * binds to the editing or the consultation module. The selections replace the statement on that
 * one dataset through CommandText.
 */
#include "esocial/uKRH_BASE_TREPERCUSSAOPROCDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_BASE_TREPERCUSSAOPROCMGR* TKRH_BASE_TREPERCUSSAOPROCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TREPERCUSSAOPROCMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TREPERCUSSAOPROC"), std::string("KRH_BASE_TREPERCUSSAOPROC"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_TREPERCUSSAOPROCMGR* TKRH_BASE_TREPERCUSSAOPROCMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TREPERCUSSAOPROCMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TREPERCUSSAOPROC"), std::string("KRH_BASE_TREPERCUSSAOPROC"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_BASE_TREPERCUSSAOPROCMGR::Inicializa() {
    TKRH_BASE_TREPERCUSSAOPROC::Inicializa();
    return true;
}

void TKRH_BASE_TREPERCUSSAOPROCMGR::Select_Edit(int prCodigo) {
    std::string wSQL = "select * from KRH_BASE_TREPERCUSSAOPROC";
    // The list-all limit includes zero, unlike the contract types, where 0 is still looked up: 3
    // gives "where BDCODREPERCPROC = 3", while 0 and -1 give no filter.
    if (prCodigo > 0) wSQL += " where BDCODREPERCPROC = " + IntToStr(prCodigo);
    CommandText(wSQL, 0);
}

void TKRH_BASE_TREPERCUSSAOPROCMGR::Select_Consulta() { CommandText("select * from KRH_BASE_TREPERCUSSAOPROC", 0); }

}  // namespace ondrel
