/*
 * Builds and runs the contract list, in which the employee condition continues the where clause
 * opened by the company condition, so the two are appended in that order.
 */
#include "people/uKRH_EMP_TTRABTEMPDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_EMP_TTRABTEMPMGR::GetSQLSelect_Consulta(int prCodEmp, int prCodCol) {
    std::string sql = "select * from KRH_EMP_TTRABTEMP ";
    if (prCodEmp > 0) sql += " where BDCODEMP = " + IntToStr(prCodEmp);
    if (prCodCol > 0) sql += " and BDCODCOL = " + IntToStr(prCodCol);
    return sql;
}

void TKRH_EMP_TTRABTEMPMGR::Select_Consulta(int prCodEmp, int prCodCol) {
    CommandText(GetSQLSelect_Consulta(prCodEmp, prCodCol), 0);
}

}  // namespace ondrel
