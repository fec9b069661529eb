/*
 * Lists the months of revenue bases and tells whether a month is present in the online
 * integration's table. The list fills the manager's own dataset, while the check uses a pooled
 * query and so leaves the listed rows and the cursor alone.
 */
#include "calc/uKRH_EMP_TPBMDBMGR.h"

#include "framework/SysUtils.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TKRH_EMP_TPBMMGR* TKRH_EMP_TPBMMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TPBMMGR>(prOwner, familia_rh::ModuloEmpresa(prCad), "tbKRH_EMP_TPBM",
                                                 "KRH_EMP_TPBM", tpTable);
}

bool TKRH_EMP_TPBMMGR::Inicializa() { return TKRH_EMP_TPBM::Inicializa(); }

void TKRH_EMP_TPBMMGR::SelectConsulta(int prEmp) {
    std::string s =
        "select g.bdcodemp,emp.bdnomemp,g.bdref, g.bdbasefat from krh_emp_tpbm g  join vw_tempresas_ref_join emp on "
        "(g.bdcodemp = emp.bdcodemp) ";
    // The filter has to be added before the "order by" that follows. Months whose company is
    // absent from the joined view are not listed.
    if (prEmp > 0) s += " where g.bdcodemp = " + IntToStr(prEmp);
    s += " order by g.bdcodemp,g.bdref desc ";
    CommandText(s, 0);
}

bool TKRH_EMP_TPBMMGR::EhIntegracaoOnlineEscrita(int prEmp, int prRef) {
    TSQLMGRDoPool q;
    q->CommandText("select * from TOL_PBM_TBLOCOP where bdcodemp = " + IntToStr(prEmp) +
                       " and bdref = " + IntToStr(prRef),
                   0);
    return !q->IsEmpty();
}

}  // namespace ondrel
