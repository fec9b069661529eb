/*
 * Reads the overtime bands in force for a pair in a month, from KRHP_BASE_CONF_DET_REF rather than
 * from the manager's own kTabela.
 */
#include "time/uKRHP_BASE_CONF_DETDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRHP_BASE_CONF_DETMGR::SQLConfRef(int prCodEmp, int prCodSinTrab, int prRef) {
    // The grouped subquery finds the latest month per band and the join fetches that whole row:
    // with rows from 202401 and 202406, prRef 202405 returns the one from 202401.
    return "SELECT BASE.* FROM KRHP_BASE_CONF_DET_REF BASE inner join(select BDCODEMP, BDCODSINTRAB, BDTIPOHE, "
           "BDHORASAPOS, max(BDREFCONF) BDREFCONF FROM KRHP_BASE_CONF_DET_REF WHERE (BDCODEMP = " +
           IntToStr(prCodEmp) + ")" + " AND (BDCODSINTRAB = " + IntToStr(prCodSinTrab) + ")" +
           " AND (BDREFCONF <= " + IntToStr(prRef) + ")" + " group by BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS" +
           " ) REF on (REF.BDCODEMP = BASE.BDCODEMP) and (REF.BDCODSINTRAB = BASE.BDCODSINTRAB) and (REF.BDTIPOHE = "
           "BASE.BDTIPOHE) and (REF.BDHORASAPOS = BASE.BDHORASAPOS) and (REF.BDREFCONF = BASE.BDREFCONF)";
}

void TKRHP_BASE_CONF_DETMGR::Select_ConfRef(int prCodEmp, int prCodSinTrab, int prRef) {
    CommandText(SQLConfRef(prCodEmp, prCodSinTrab, prRef) +
                    " ORDER BY BDCODEMP, BDCODSINTRAB, BDREFCONF, BDTIPOTOTAL, BDTIPOHE, BDHORASAPOS",
                0);
}

}  // namespace ondrel
