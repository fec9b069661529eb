/*
 * Lists the diseases in order of BDCODTCID but finds a single one by another column, BDCODDOE.
 */
#include "safety/uDoencaCIDDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TDoencaCIDMGR::GetConsulta() { CommandText("select * from KRH_BASE_TDOENCAS order by BDCODTCID"); }
void TDoencaCIDMGR::Select_Edit(int prCodigo) {
    CommandText("select * from KRH_BASE_TDOENCAS where BDCODDOE = " + std::to_string(prCodigo));
}

}  // namespace ondrel
