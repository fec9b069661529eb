/*
 * Creates the competence-keyed manager of a dependent's rows and opens all rows of one dependent,
 * with the SQL built apart from its execution.
 */
#include "people/uKRH_BASE_TTERC_TDEP_REFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TTERC_TDEP_REFMGR* TKRH_BASE_TTERC_TDEP_REFMGR::CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
    // prCad selects only the module; the key column and post mode stay the same.
    return TDAOFactory::Create<TKRH_BASE_TTERC_TDEP_REFMGR>(prOwner, Modulo(prCad), kDataSet, kTabela, kColunaRef,
                                                             dtFireBird, tpFirst0, std::string());
}

std::string TKRH_BASE_TTERC_TDEP_REFMGR::GetSQLConsulta(int prCodTer, int prCodDPN) {
    // The left join keeps rows whose kinship code has no eSocial type.
    return std::string(" select * from KRH_BASE_TTERC_TDEP_REF ") +
           " left outer join KRH_TTIPO_DEP_ESOCIAL on BDCODTIPODEP = BDPARENESCODPNTERC" +
           " where bdcodter = " + IntToStr(prCodTer) + " and BDCODDPNTERC = " + IntToStr(prCodDPN);
}

void TKRH_BASE_TTERC_TDEP_REFMGR::GetConsulta(int prCodTer, int prCodDPN) {
    CommandText(GetSQLConsulta(prCodTer, prCodDPN), 0);
}

}  // namespace ondrel
