/*
 * Builds the selects over the companies' settings, which share one helper for the optional company
 * filter.
 */
#include "safety/uKRH_EMP_ESOCIAL_TCONFIGSSTDBMGR.h"

#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
// The caller names the column with its alias, as BDCODEMP exists in both joined tables. An empty
// prCodEmp gives no where clause at all.
std::string ConfigSSTFiltro(const std::string& prCodEmp, const std::string& prCampo) {
    if (prCodEmp.empty()) return "";
    return " where " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", prCampo);
}
}  // namespace

void TKRH_EMP_ESOCIAL_TCONFIGSSTMGR::Select_ConfigSST(const std::string& prCodEmp) {
    // The filter goes on EMP, not SST: a condition on SST would drop the companies that have no
    // settings row.
    CommandText("select EMP.BDCODEMP, SST.BDENVIOS2210, SST.BDENVIOS2220, SST.BDENVIOS2240 from TEMPRESAS EMP "
                "left outer join KRH_EMP_ESOCIAL_TCONFIGSST SST on (SST.BDCODEMP = EMP.BDCODEMP)" +
                ConfigSSTFiltro(prCodEmp, "EMP.BDCODEMP"));
}

void TKRH_EMP_ESOCIAL_TCONFIGSSTMGR::GetConsultaConfiguracaoSST(const std::string& prCodEmp) {
    CommandText(" select SST.BDCODEMP, SST.BDENVIOS2210, SST.BDENVIOS2220, SST.BDENVIOS2240  from "
                "KRH_EMP_ESOCIAL_TCONFIGSST SST " + ConfigSSTFiltro(prCodEmp, "SST.BDCODEMP"));
}

void TKRH_EMP_ESOCIAL_TCONFIGSSTMGR::GetConsultaConfiguracaoNR(const std::string& prCodEmp) {
    CommandText(" select SST.BDCODEMP, SST.BDDATAINICIALTR  from KRH_EMP_ESOCIAL_TCONFIGSST SST " +
                ConfigSSTFiltro(prCodEmp, "SST.BDCODEMP"));
}

}  // namespace ondrel
