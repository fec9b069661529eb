/*
 * Opens the rural data of one calculation payment, through managers bound to either the editing or
 * the consulting data module. The search replaces whatever the dataset held, and its answer tells
 * the caller whether to edit the row found or append a new one.
 */
#include "calc/uKRHF_EMP_TPGTO_RURALDBMGR.h"

namespace ondrel {

TKRHF_EMP_TPGTO_RURALMGR* TKRHF_EMP_TPGTO_RURALMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_EMP_TPGTO_RURALMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRHF_EMP_TPGTO_RURAL"), std::string("KRHF_EMP_TPGTO_RURAL"), dtFireBird, tpTable, std::string());
}

TKRHF_EMP_TPGTO_RURALMGR* TKRHF_EMP_TPGTO_RURALMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad, bool prMemoria) {
    return TDAOFactory::Create<TKRHF_EMP_TPGTO_RURALMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRHF_EMP_TPGTO_RURAL"), std::string("KRHF_EMP_TPGTO_RURAL"), dtFireBird,
        prMemoria ? tpMemory : tpFirst0, std::string());
}

bool TKRHF_EMP_TPGTO_RURALMGR::SearchImovelRural(int prCodEmp, int prChavePgto, int prCodPgto) {
    if (prCodEmp != 0 && prChavePgto != 0 && prCodPgto != 0) {
        CommandText("select * from KRHF_EMP_TPGTO_RURAL where BDCODEMP = " + std::to_string(prCodEmp) +
                    " and BDCHAVEPGTO = " + std::to_string(prChavePgto) + " and BDCODPGTO = " +
                    std::to_string(prCodPgto));
        return !IsEmpty();
    }
    // The empty select still runs when a code is missing: it brings the columns without rows, so
    // no row of an earlier payment stays current.
    CommandText("select first 0 * from KRHF_EMP_TPGTO_RURAL");
    return false;
}

}  // namespace ondrel
