/*
 * Creates the manager on the data module prCad picks and selects a plan by its code, each call of
 * Select_Edit giving CommandText a new select.
 */
#include "framework/uKRH_BASE_TPLANO_CONVSAUDEMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TPLANO_CONVSAUDEMGR* TKRH_BASE_TPLANO_CONVSAUDEMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TPLANO_CONVSAUDEMGR>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                             "tbPlanoConvSaude", "KRH_BASE_TPLANO_CONVSAUDE",
                                                             dtFireBird, tpTable, std::string());
}

void TKRH_BASE_TPLANO_CONVSAUDEMGR::Select_Edit(int prCodigo) {
    // BDCODPLACONVSAU is compared with an int, hence no quotes around it.
    CommandText("select * from KRH_BASE_TPLANO_CONVSAUDE where BDCODPLACONVSAU = " + IntToStr(prCodigo), 0);
}

}  // namespace ondrel
