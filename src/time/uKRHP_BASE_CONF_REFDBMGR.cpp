/*
 * Opens the settings row of a pair for a month, leaving the choice of row to
 * conf_ref::SQLLinhaDoMes with this manager's table.
 */
#include "time/uKRHP_BASE_CONF_REFDBMGR.h"

#include "time/uKRHP_BASE_CONF_Ref.h"

namespace ondrel {

std::string TKRHP_BASE_CONF_REFMGR::SQLConfRef(int prCodEmp, int prCodSinTrab, int prRef) {
    return conf_ref::SQLLinhaDoMes(kTabela, prCodEmp, prCodSinTrab, prRef);
}

void TKRHP_BASE_CONF_REFMGR::Select_ConfRef(int prCodEmp, int prCodSinTrab, int prRef) {
    CommandText(SQLConfRef(prCodEmp, prCodSinTrab, prRef), 0);
}

}  // namespace ondrel
