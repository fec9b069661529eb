/*
 * Opens a dependent's monthly rows joined to the dependent type, and creates the manager variant
 * keyed by the month column with the tpFirst0 post mode.
 */
#include "people/uKRH_EMP_TDEP_REFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_EMP_TDEP_REFMGR* TKRH_EMP_TDEP_REFMGR::CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TDEP_REFMGR>(prOwner, Modulo(prCad), kDataSet, kTabela, kColunaRef,
                                                      dtFireBird, tpFirst0, std::string());
}

std::string TKRH_EMP_TDEP_REFMGR::GetSQLConsulta(int prCodEmp, int prCodCol, int prCodDPN) {
    // The left join keeps rows whose kinship code matches no type. No order is asked for, so
    // callers must not count on the rows coming by month.
    return std::string(" select * from KRH_EMP_TDEP_REF ") + " left outer join KRH_TTIPO_DEP_ESOCIAL on BDCODTIPODEP = BDPARENESCODPN" +
           " where bdcodemp = " + IntToStr(prCodEmp) + " and bdcodcol = " + IntToStr(prCodCol) +
           " and bdcoddpn = " + IntToStr(prCodDPN);
}

void TKRH_EMP_TDEP_REFMGR::GetConsulta(int prCodEmp, int prCodCol, int prCodDPN) {
    CommandText(GetSQLConsulta(prCodEmp, prCodCol, prCodDPN), 0);
}

}  // namespace ondrel
