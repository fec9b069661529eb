/*
 * Reads and deletes the rows of KRH_EMP_CONF_KCON through a manager bound to the registration or
 * the consultation data module.
 */
#include "exports/accounting/uConfKCONDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TConfKCONMGR* TConfKCONMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TConfKCONMGR>(prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
                                             std::string("tbKRH_EMP_CONF_KCON"), std::string("KRH_EMP_CONF_KCON"),
                                             dtFireBird, tpTable, std::string());
}

bool TConfKCONMGR::Inicializa() {
    TConfKCON::Inicializa();
    return true;
}

void TConfKCONMGR::SelectConsulta(int prCodEmp) {
    std::string sql = "select * from KRH_EMP_CONF_KCON";
    if (prCodEmp != 0) sql += " where BDCODEMP = " + IntToStr(prCodEmp) + " ";
    CommandText(sql, 0);
}

// Zero has no special meaning here, unlike in SelectConsulta: it matches only rows whose BDCODEMP
// is 0. The 1 marks a statement that returns no rows, where the select passes 0.
void TConfKCONMGR::DeleteConfKCON(int prCodEmp) {
    CommandText("delete from KRH_EMP_CONF_KCON where BDCODEMP = " + IntToStr(prCodEmp), 1);
}

}  // namespace ondrel
