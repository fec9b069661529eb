/*
 * Serves the pension-scheme incidence codes, one at a time for the search edit or all in code
 * order. The factories fix the module and post mode, and each selection then sets its own
 * statement on the same dataset.
 */
#include "esocial/uKRH_ESOCIAL_TCPRPDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TKRH_ESOCIAL_TCPRPMGR* TKRH_ESOCIAL_TCPRPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TCPRPMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TCPRP"), std::string("KRH_ESOCIAL_TCPRP"), dtFireBird, tpTable, std::string());
}

TKRH_ESOCIAL_TCPRPMGR* TKRH_ESOCIAL_TCPRPMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_TCPRPMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_ESOCIAL_TCPRP"), std::string("KRH_ESOCIAL_TCPRP"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_ESOCIAL_TCPRPMGR::Inicializa() {
    TKRH_ESOCIAL_TCPRP::Inicializa();
    return true;
}

// The code is an int turned into text, so the statement takes digits and a sign at most; 0 is
// searched as a code and does not list the table.
void TKRH_ESOCIAL_TCPRPMGR::Select_Edit(int prCodigo) { CommandText("SELECT * FROM KRH_ESOCIAL_TCPRP WHERE BDCODCPRP = " + IntToStr(prCodigo), 0); }

void TKRH_ESOCIAL_TCPRPMGR::GetConsulta() { CommandText("SELECT * FROM KRH_ESOCIAL_TCPRP ORDER BY BDCODCPRP", 0); }

}  // namespace ondrel
