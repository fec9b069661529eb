/*
 * Lists the other items' card by running the shared card listing on its table.
 */
#include "payitems/uKRH_BASE_TCONF_FICHA_OUTDBMGR.h"

#include "payitems/uKRH_BASE_TCONF_FICHADBMGR.h"

namespace ondrel {

void TKRH_BASE_TCONF_FICHA_OUTMGR::Select_Cadastro() { CommandText(conf_ficha::SQLSelectCadastro(kTabela), 0); }

}  // namespace ondrel
