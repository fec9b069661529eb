/*
 * Reads the biological monitoring results of one certificate, or a single result by its full key.
 * The list takes its descriptions through left joins, so a result stays in it when a lookup finds
 * no match.
 */
#include "safety/uASO_MonitoramentoBiologicoDBMGR.h"

namespace ondrel {

void TASO_MonitoramentoBiologicoMGR::Select_Consulta(int prEmpresa, int prColaborador, int prCodASO) {
    // The agent is bdagentequim in the results but bdcodagente in the catalogues. An analysis is
    // matched on agent and analysis code together, because analysis 2 of agent 5 is not analysis 2
    // of agent 6.
    CommandText("select aso.*, agq.bddescagente, anl.bddescanalise, med.bdnommed from KRH_EMP_TCOL_ASO_MONITBIO aso "
                "left outer join KRH_BASE_ASO_AGENTEQUIMICO agq on agq.bdcodagente = aso.bdagentequim "
                "left outer join KRH_BASE_ASO_ANALISE anl on anl.bdcodagente = aso.bdagentequim and anl.bdcodanalise "
                "= aso.bdcodanalise left outer join KRH_BASE_TMEDICOS med on med.bdcodmed = aso.bdcodmed "
                "where aso.bdcodemp = " + std::to_string(prEmpresa) + " and aso.bdcodcol = " +
                std::to_string(prColaborador) + " and aso.bdcodaso = " + std::to_string(prCodASO) +
                " order by aso.bdcodaso, aso.bdcodmonit");
}

void TASO_MonitoramentoBiologicoMGR::Select_Edit(int prEmpresa, int prColaborador, int prCodASO, int prCodMonit) {
    CommandText("select * from KRH_EMP_TCOL_ASO_MONITBIO aso where aso.bdcodemp = " + std::to_string(prEmpresa) +
                " and aso.bdcodcol = " + std::to_string(prColaborador) + " and aso.bdcodaso = " +
                std::to_string(prCodASO) + " and aso.bdcodmonit = " + std::to_string(prCodMonit));
}

}  // namespace ondrel
