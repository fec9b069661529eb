/*
 * Opens the lawyers of one agreement on the company data module, filtered by company and agreement
 * together; both codes go into the statement as integers, and no row order is requested.
 */
#include "calc/uKRH_EMP_TACCONV_ADVDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TKRH_EMP_TACCONV_ADVMGR* TKRH_EMP_TACCONV_ADVMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TACCONV_ADVMGR>(prOwner, familia_rh::ModuloEmpresa(prCad),
                                                        "tbKRH_EMP_TACCONV_ADV", "KRH_EMP_TACCONV_ADV", tpTable);
}

void TKRH_EMP_TACCONV_ADVMGR::Select_Edit(int prCodEmp, int prCodAcConv) {
    CommandText(" select * from KRH_EMP_TACCONV_ADV where bdcodemp = " + IntToStr(prCodEmp) +
                    " and bdcodacconv = " + IntToStr(prCodAcConv),
                0);
}

}  // namespace ondrel
