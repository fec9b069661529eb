/*
 * Assigns the SQL of the two risk-factor selects, the whole catalogue in code order or the row of
 * one code.
 */
#include "safety/uRiscoOcupacionalDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TRiscoOcupacionalMGR::GetConsulta() { CommandText("select * from KRH_BASE_TROCUPACIONAL order by BDCODROCUP"); }
void TRiscoOcupacionalMGR::SelectEdit(int prCodRisco) {
    CommandText("select * from KRH_BASE_TROCUPACIONAL where BDCODROCUP = " + std::to_string(prCodRisco) +
                " order by BDCODROCUP");
}

}  // namespace ondrel
