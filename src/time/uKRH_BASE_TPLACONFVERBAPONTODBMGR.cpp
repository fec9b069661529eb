/*
 * Opens the pay-item plans through SQL text, and asks the application server for a plan code.
 */
#include "time/uKRH_BASE_TPLACONFVERBAPONTODBMGR.h"

#include "framework/uDataSnapUtil.h"

namespace ondrel {

void TKRH_BASE_TPLACONFVERBAPONTOMGR::Select_Consulta(int prCodPlano) {
    std::string sql = "Select * from KRH_BASE_TPLACONFVERBAPONTO ";
    // Only 0 drops the filter; a negative code still goes into the condition.
    if (prCodPlano != 0) sql += "where BDCODPLACONF = " + std::to_string(prCodPlano) + " ";
    CommandText(sql + "order by BDCODPLACONF");
}

int TKRH_BASE_TPLACONFVERBAPONTOMGR::GetCodigo_PlanoConfVerbaPonto() {
    auto cliente = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return cliente->GetCodigo_PlanosConfVerbaPonto(1);
}

}  // namespace ondrel
