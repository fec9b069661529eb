/*
 * Builds the table objects for automated processes and for their kinds, and selects one row of
 * either by its code. CreateMgr ties an object to a data module, dataset name and table;
 * Select_Edit then gives that object a query filtered on BDCODIGO. The two classes follow the same
 * pattern and differ in dataset and table.
 */
#include "framework/uProcessosAutomatizadosMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TTTIPOPROCESSOSAUTOMATIZADOSMGR* TTTIPOPROCESSOSAUTOMATIZADOSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TTTIPOPROCESSOSAUTOMATIZADOSMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta",
                                                               "tbTipoProcAutomatizado", "TTIPOPROCESSOSAUTOMATIZADOS",
                                                               dtFireBird, tpTable, std::string());
}

// The code is joined into the SQL text, which works without quoting because an int yields only
// digits and a sign.
void TTTIPOPROCESSOSAUTOMATIZADOSMGR::Select_Edit(int prCodigo) {
    CommandText("select * from TTIPOPROCESSOSAUTOMATIZADOS where BDCODIGO = " + IntToStr(prCodigo), 0);
}

TTPROCESSOSAUTOMATIZADOSMGR* TTPROCESSOSAUTOMATIZADOSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TTPROCESSOSAUTOMATIZADOSMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta",
                                                           "tbProcAutomatizado", "TPROCESSOSAUTOMATIZADOS", dtFireBird,
                                                           tpTable, std::string());
}

void TTPROCESSOSAUTOMATIZADOSMGR::Select_Edit(int prCodigo) {
    CommandText("select * from TPROCESSOSAUTOMATIZADOS where BDCODIGO = " + IntToStr(prCodigo), 0);
}

}  // namespace ondrel
