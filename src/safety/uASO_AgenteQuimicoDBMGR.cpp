/*
 * Builds the two queries on the chemical agent table: the full list in code order, or one row by
 * its code.
 */
#include "safety/uASO_AgenteQuimicoDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TASO_AgenteQuimicoMGR::SelectConsulta() {
    CommandText("select * from KRH_BASE_ASO_AGENTEQUIMICO order by BDCODAGENTE");
}
void TASO_AgenteQuimicoMGR::Select_Edit(int prCodAgente) {
    CommandText("select * from KRH_BASE_ASO_AGENTEQUIMICO where BDCODAGENTE = " + std::to_string(prCodAgente));
}

}  // namespace ondrel
