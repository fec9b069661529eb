/*
 * Builds and runs the list of replaced workers, in which the condition on the temporary worker
 * continues the where clause opened by the company condition.
 */
#include "people/uKRH_EMP_TTRABTEMP_CPFSUBSDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_EMP_TTRABTEMP_CPFSUBSMGR::GetSQLSelect_Consulta(int prCodEmp, int prCodCol) {
    std::string sql = "select * from KRH_EMP_TTRABTEMP_CPFSUBS ";
    if (prCodEmp > 0) sql += " where BDCODEMP = " + IntToStr(prCodEmp);
    if (prCodCol > 0) sql += " and BDCODCOL = " + IntToStr(prCodCol);
    return sql;
}

void TKRH_EMP_TTRABTEMP_CPFSUBSMGR::Select_Consulta(int prCodEmp, int prCodCol) {
    CommandText(GetSQLSelect_Consulta(prCodEmp, prCodCol), 0);
}

}  // namespace ondrel
