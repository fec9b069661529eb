/*
 * Builds and runs the list of one company's taxation rows; company 0 is matched as a value and
 * does not mean every company.
 */
#include "people/uKRH_EMP_TTRIBUTACAO_SNDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_EMP_TTRIBUTACAO_SNMGR::GetSQLConsulta(int prEmpresa) {
    return "select * from KRH_EMP_TTRIBUTACAO_SN where BDCODEMP = " + IntToStr(prEmpresa) + " " +
           "order by BDREFERENCIA";
}

void TKRH_EMP_TTRIBUTACAO_SNMGR::Select_Consulta(int prEmpresa) { CommandText(GetSQLConsulta(prEmpresa), 0); }

}  // namespace ondrel
