/*
 * Binds the qualification answers of employees to the company modules, not the catalogue ones that
 * serve the autonomous workers' table, and reads them in one selection.
 */
#include "esocial/uKRH_EMP_TCOLCON_QCDBMGR.h"

namespace ondrel {

TKRH_EMP_TCOLCON_QCMGR* TKRH_EMP_TCOLCON_QCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TCOLCON_QCMGR>(prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
                                                       std::string("tbKRH_EMP_TCOLCON_QC"), std::string("KRH_EMP_TCOLCON_QC"),
                                                       dtFireBird, tpTable, std::string());
}

bool TKRH_EMP_TCOLCON_QCMGR::Inicializa() {
    TKRH_EMP_TCOLCON_QC::Inicializa();
    return true;
}

// Rows of all companies come back together and in no set order, since the statement has neither a
// where nor an order by.
void TKRH_EMP_TCOLCON_QCMGR::GetConsultaQCeSocial() { CommandText("select * from KRH_EMP_TCOLCON_QC", 0); }

}  // namespace ondrel
