/*
 * Binds the qualification answers of autonomous workers to a catalogue module and reads them back
 * in one unfiltered selection.
 */
#include "esocial/uKRH_BASE_TTERC_QCDBMGR.h"

namespace ondrel {

TKRH_BASE_TTERC_QCMGR* TKRH_BASE_TTERC_QCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TTERC_QCMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                                      std::string("tbKRH_BASE_TTERC_QC"), std::string("KRH_BASE_TTERC_QC"),
                                                      dtFireBird, tpTable, std::string());
}

bool TKRH_BASE_TTERC_QCMGR::Inicializa() {
    TKRH_BASE_TTERC_QC::Inicializa();
    return true;
}

// Without an order by, the row sequence is left to the server; a caller that needs a fixed order
// has to sort.
void TKRH_BASE_TTERC_QCMGR::GetConsultaQCeSocial() { CommandText("select * from KRH_BASE_TTERC_QC", 0); }

}  // namespace ondrel
