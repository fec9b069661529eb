/*
 * Opens managers for the eSocial training code table and reads it whole or by one code.
 */
#include "safety/uKRH_ESOCIAL_TTREINAMENTODBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

TKRH_ESOCIAL_TTREINAMENTOMGR* TKRH_ESOCIAL_TTREINAMENTOMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    // Only the module depends on prCad; both choices share the data set, table and post mode.
    return familia_rh::CriaMgr<TKRH_ESOCIAL_TTREINAMENTOMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), kDataSet, kTabela, tpFirst0);
}
void TKRH_ESOCIAL_TTREINAMENTOMGR::Select_Consulta() { CommandText("select * from KRH_ESOCIAL_TTREINAMENTO"); }
// An unknown code gives an empty result.
void TKRH_ESOCIAL_TTREINAMENTOMGR::Select_Edit(int prCodigo) {
    CommandText("select * from KRH_ESOCIAL_TTREINAMENTO where BDCODTREINESOCIAL = " + std::to_string(prCodigo) +
                " order by BDCODTREINESOCIAL");
}

}  // namespace ondrel
