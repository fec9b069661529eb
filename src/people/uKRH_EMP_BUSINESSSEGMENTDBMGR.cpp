/*
 * Builds one select over the segment table and opens it on the manager; a code of 0 or below adds
 * no filter, which is how Select_Consulta lists everything.
 */
#include "people/uKRH_EMP_BUSINESSSEGMENTDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_EMP_BUSINESSSEGMENTMGR::GetSQLSelect_Edit(int prCodigo) {
    std::string sql = " SELECT BDCODIGO, BDDESCBUSINESS FROM KRH_EMP_BUSINESSSEGMENT";
    if (prCodigo > 0) sql += " where BDCODIGO = " + IntToStr(prCodigo);
    return sql;
}

void TKRH_EMP_BUSINESSSEGMENTMGR::Select_Consulta() { CommandText(GetSQLSelect_Edit(0), 0); }

void TKRH_EMP_BUSINESSSEGMENTMGR::Select_Edit(int prCodigo) { CommandText(GetSQLSelect_Edit(prCodigo), 0); }

}  // namespace ondrel
