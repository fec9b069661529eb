/*
 * Both queries here return rows by competence month: one goes through the shared family helper,
 * the other runs a text built by a static function that needs no manager.
 */
#include "people/uRH_COLCON_REFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TRH_COLCON_REFMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

std::string TRH_COLCON_REFMGR::GetSQLUsaDescontoSimplificado(int prColaborador, int prEmpresa) {
    const std::string emp = IntToStr(prEmpresa), col = IntToStr(prColaborador);
    // Both joins are outer, so a month without a linked class still gives a row: C.BDGRUPOCLA is
    // then null, the test against 11 does not hold and the stored option comes through.
    return "select case when C.BDGRUPOCLA = 11 then " + QuotedStr("FALSE") + " " +
           "  else R.BDUTILIZADESCSIMPLIFICADO " + "end BDUTILIZADESCSIMPLIFICADO, " + "R.BDREFCOL, C.BDGRUPOCLA " +
           "from VW_KRH_EMP_TCOLCON_REF R " + "left join KRH_EMP_TCOLCON_VINC V on (V.BDCODEMP = " + emp + ") and " +
           "(V.BDCODCOL = " + col + ") and " + "(V.BDREFCOL = R.BDREFCOL) " +
           "left join KRH_BASE_TCLASSE C on (C.BDCODCLA = V.BDCODCLA) " + "where R.BDCODEMP = " + emp + " and " +
           "R.BDCODCOL = " + col + " ";
}

void TRH_COLCON_REFMGR::Select_UsaDescontoSimplificado(int prColaborador, int prEmpresa) {
    CommandText(GetSQLUsaDescontoSimplificado(prColaborador, prEmpresa), 0);
}

}  // namespace ondrel
