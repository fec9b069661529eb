/*
 * Opens managers for the diagnostic procedure catalogue and reads it whole or by a single code.
 */
#include "safety/uKRH_ESOCIAL_TPROCDIAGNOSTICODBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR* TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    // prCad only chooses the catalogue module; data set, table and post mode are the same for both
    // values.
    return familia_rh::CriaMgr<TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), kDataSet, kTabela, tpFirst0);
}
void TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR::Select_Consulta() { CommandText("select * from KRH_ESOCIAL_TPROCDIAGNOSTICO"); }
// A code not in the table selects no row.
void TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR::Select_Edit(int prCodigo) {
    CommandText("select * from KRH_ESOCIAL_TPROCDIAGNOSTICO where BDCODPROCDIAG = " + std::to_string(prCodigo) +
                " order by BDCODPROCDIAG");
}

}  // namespace ondrel
