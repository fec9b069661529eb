/*
 * Opens the contracts covered by agreements on the company data module, without a filter or an
 * order, so a caller must pick out its own company and agreement.
 */
#include "calc/uKRH_EMP_TACCONV_COLDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TKRH_EMP_TACCONV_COLMGR* TKRH_EMP_TACCONV_COLMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TACCONV_COLMGR>(prOwner, familia_rh::ModuloEmpresa(prCad),
                                                        "tbKRH_EMP_TACCONV_COL", "KRH_EMP_TACCONV_COL", tpTable);
}

void TKRH_EMP_TACCONV_COLMGR::Select_Edit() { CommandText(" select * from KRH_EMP_TACCONV_COL ", 0); }

}  // namespace ondrel
