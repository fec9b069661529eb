/*
 * Lists the pay items set up for the cost report; both joins are left joins, so a row without a
 * catalogue entry or a company match still comes out.
 */
#include "payitems/uKRH_BASE_TCONFIG_RELCUSTODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

void TKRH_BASE_TCONFIG_RELCUSTOMGR::Select_Consulta(int prEmp) {
    std::string wSQL = "select CREL.BDCODEMP, CREL.BDCODVER, V.BDDESCVER, EMP.BDNOMEMP from KRH_BASE_TCONFIG_RELCUSTO "
                       "CREL left join KRH_BASE_TVERBAS V on (V.BDCODVER = CREL.BDCODVER) left join VW_TEMPRESAS_REF "
                       "EMP on (EMP.BDCODEMP = CREL.BDCODEMP)";
    if (prEmp != 0) wSQL += " where CREL.BDCODEMP = " + IntToStr(prEmp);
    // The month goes in before the query runs, because the company name is read for that month.
    SetCompentencia(GetRefMicro());
    CommandText(wSQL, 0);
}

}  // namespace ondrel
