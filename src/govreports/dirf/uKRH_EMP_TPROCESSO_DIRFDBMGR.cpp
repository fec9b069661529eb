/*
 * Creates the manager of the process register and loads it either whole, with revenue-code
 * descriptions, or by a single process code.
 */
#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

// The outer join keeps a process whose revenue code has no match. No order is given, so callers
// can't rely on one.
const char* const TKRH_EMP_TPROCESSO_DIRFMGR::kSQLConsulta =
    "select dirf.*, rec.BDDESCREC from KRH_EMP_TPROCESSO_DIRF dirf left outer join TCODREC rec on rec.BDCODREC = "
    "dirf.BDCODREC ";

TKRH_EMP_TPROCESSO_DIRFMGR* TKRH_EMP_TPROCESSO_DIRFMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TPROCESSO_DIRFMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TPROCESSO_DIRF",
        "KRH_EMP_TPROCESSO_DIRF", dtFireBird, tpTable, std::string());
}

void TKRH_EMP_TPROCESSO_DIRFMGR::Select_Consulta() { CommandText(kSQLConsulta, 0); }

// The code is tested even when it is 0; here 0 does not mean every process.
void TKRH_EMP_TPROCESSO_DIRFMGR::Select_Edit(int prCodPDirf) {
    CommandText("select * from KRH_EMP_TPROCESSO_DIRF where BDCODPDIRF = " + IntToStr(prCodPDirf), 0);
}

}  // namespace ondrel
