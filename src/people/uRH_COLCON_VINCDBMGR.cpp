/*
 * Finds a contract's class link for a month, through the shared family helper or through a view
 * that depends on the competence set just before the query.
 */
#include "people/uRH_COLCON_VINCDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TRH_COLCON_VINCMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

void TRH_COLCON_VINCMGR::Select_CadFichaIR(int prCodEmp, int prCodCol, int prRef) {
    SetCompentencia(prRef);
    // Inner join: a link whose class is not in KRH_BASE_TCLASSE gives no row.
    CommandText("select X.BDCODEMP,X.BDCODCOL, X.BDCODCLA, Y.BDGRUPOCLA from VW_KRH_EMP_TCOLCON_VINC X join "
                "KRH_BASE_TCLASSE Y on (Y.BDCODCLA = X.BDCODCLA) where X.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and X.BDCODCOL = " + IntToStr(prCodCol),
                0);
}

}  // namespace ondrel
