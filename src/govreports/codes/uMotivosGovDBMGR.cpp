/*
 * Builds the SQL for the movement history and for one termination code, and opens it on the
 * manager.
 */
#include "govreports/codes/uMotivosGovDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TMotFgtsMGR::GetSQLConsulta_Mov(int prEmpresa, int prColaborador) {
    std::string cond;
    // A zero drops its condition: 1 and 7 filter by both columns, 0 and 7 by BDCODCOL alone, 0 and
    // 0 leave no where clause.
    if (prEmpresa != 0) cond = " BDCODEMP = " + IntToStr(prEmpresa);
    if (prColaborador != 0) cond += (cond.empty() ? "" : " and ") + std::string(" BDCODCOL = ") + IntToStr(prColaborador);
    return "select * from VW_UNION_MOVIMENTACOES" + (cond.empty() ? std::string() : " where " + cond) +
           " order by BDCODEMP,BDCODCOL,BDDATAMOV DESC";
}

void TMotFgtsMGR::Select_Consulta_Mov(int prEmpresa, int prColaborador) {
    CommandText(GetSQLConsulta_Mov(prEmpresa, prColaborador), 0);
}

void THomologaNetMGR::Select_Edit_Codigo_Search_RH(int prCodHNet) {
    CommandText("select * from KRH_BASE_THOMOLOGANET where BDCODHNET = " + IntToStr(prCodHNet), 0);
}

}  // namespace ondrel
