/*
 * Creates the manager of the health-plan agreement types and reads either the whole list in code
 * order or the row of one code.
 */
#include "unions_benefits/uKRHM_BASE_TTIPOCONVENIODBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TKRHM_BASE_TTIPOCONVENIOMGR* TKRHM_BASE_TTIPOCONVENIOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRHM_BASE_TTIPOCONVENIOMGR>(prOwner, prCad, "TBKRHM_BASE_TTIPOCONVENIO",
                                                         "KRHM_BASE_TTIPOCONVENIO", tpTable);
}

void TKRHM_BASE_TTIPOCONVENIOMGR::SelectConsulta() {
    CommandText("select * from KRHM_BASE_TTIPOCONVENIO order by BDCODTIPOCONV", 0);
}

void TKRHM_BASE_TTIPOCONVENIOMGR::Select_Edit(int prValue) {
    // The filter is present for 0 too, which does not mean all types here.
    CommandText("select * from KRHM_BASE_TTIPOCONVENIO where BDCODTIPOCONV = " + IntToStr(prValue), 0);
}

}  // namespace ondrel
