/*
 * Lists the origins of a reimbursement or fetches one by its code, through a manager that
 * CreateMgr sets up with the dataset and table names.
 */
#include "unions_benefits/uKRH_BASE_ORIGEM_REEMBOLSODBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TKRH_BASE_ORIGEM_REEMBOLSOMGR* TKRH_BASE_ORIGEM_REEMBOLSOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRH_BASE_ORIGEM_REEMBOLSOMGR>(prOwner, prCad, "tbKRH_BASE_TORIGEM_REEMBOLSO",
                                                           "KRH_BASE_TORIGEM_REEMBOLSO", tpTable);
}

void TKRH_BASE_ORIGEM_REEMBOLSOMGR::getConsultaOrigemReembolso() {
    CommandText("select tor.bdcodigo, tor.bddescricao from KRH_BASE_TORIGEM_REEMBOLSO tor ", 0);
}

// Code 0 has no special meaning here: it looks for a row with code 0.
void TKRH_BASE_ORIGEM_REEMBOLSOMGR::SelectConsulta(int prCodigo) {
    CommandText("select * from KRH_BASE_TORIGEM_REEMBOLSO where bdcodigo = " + IntToStr(prCodigo), 0);
}

}  // namespace ondrel
