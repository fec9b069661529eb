/*
 * Lists the natures of injury or reads them by code, and creates the manager in post mode
 * tpFirst0, with prCad choosing the module it works on.
 */
#include "safety/uCatDescNatLDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

TCatDescNatLMGR* TCatDescNatLMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TCatDescNatLMGR>(prOwner, familia_rh::ModuloQEV(prCad), kDataSet, kTabela, tpFirst0);
}
void TCatDescNatLMGR::GetConsulta() { CommandText("select * from TCAT_NATLESAO order by BDCODNATLESAO"); }
void TCatDescNatLMGR::Select_Edit(int prCodigo) {
    // Code 0 drops the condition and also leaves the rows unordered.
    if (prCodigo == 0)
        CommandText("select * from TCAT_NATLESAO");
    else
        CommandText("select * from TCAT_NATLESAO where BDCODNATLESAO = " + std::to_string(prCodigo));
}

}  // namespace ondrel
