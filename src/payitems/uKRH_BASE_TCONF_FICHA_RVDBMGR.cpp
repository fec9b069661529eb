/*
 * Lists the variable-earnings card by running the shared card listing on its table.
 */
#include "payitems/uKRH_BASE_TCONF_FICHA_RVDBMGR.h"

#include "payitems/uKRH_BASE_TCONF_FICHADBMGR.h"

namespace ondrel {

void TKRH_BASE_TCONF_FICHA_RVMGR::Select_Cadastro() { CommandText(conf_ficha::SQLSelectCadastro(kTabela), 0); }

}  // namespace ondrel
