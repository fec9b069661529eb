/*
 * Reads the analyses, which are identified by agent code and analysis code together.
 */
#include "safety/uASO_AnaliseDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TASO_AnaliseMGR::SelectConsulta(int prCodAgente) {
    std::string sql = "select * from KRH_BASE_ASO_ANALISE ";
    // Agent 7 gives "... where BDCODAGENTE = 7 order by ..."; the trailing spaces keep the clauses
    // apart.
    if (prCodAgente > 0) sql += "where BDCODAGENTE = " + std::to_string(prCodAgente) + " ";
    CommandText(sql + "order by BDCODAGENTE, BDCODANALISE");
}
void TASO_AnaliseMGR::Select_Edit(int prCodAgente, int prCodAnalise) {
    CommandText("select * from KRH_BASE_ASO_ANALISE where BDCODAGENTE = " + std::to_string(prCodAgente) +
                " and BDCODANALISE = " + std::to_string(prCodAnalise));
}

}  // namespace ondrel
