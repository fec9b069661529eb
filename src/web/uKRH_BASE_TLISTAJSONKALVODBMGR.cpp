/*
 * Assembles the select texts of the exchange catalogue as plain strings; the Select_ methods of
 * the class hand them to CommandText.
 */
#include "web/uKRH_BASE_TLISTAJSONKALVODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_BASE_TLISTAJSONKALVOMGR::GetSQLSelect_Consulta() {
    return "select X.*, Y.BDDESCRICAO from KRH_BASE_TLISTAJSONKALVO X join KRH_KALVO_TTIPO_ARQ Y on (Y.BDCODTIPO = "
           "X.BDCODTIPO) ";
}

std::string TKRH_BASE_TLISTAJSONKALVOMGR::GetSQLSelect_Consulta_Regerar() {
    return GetSQLSelect_Consulta() + "where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE' ";
}

std::string TKRH_BASE_TLISTAJSONKALVOMGR::GetSQLSelect_Edit(int prCodigo) {
    std::string s = "select * from KRH_BASE_TLISTAJSONKALVO";
    if (prCodigo > 0) s += " where BDCODKALVO = " + IntToStr(prCodigo);
    return s;
}

std::string TKRH_BASE_TLISTAJSONKALVOMGR::GetSQLSelect_Edit_Regerar(int prCodigo) {
    // The flag filter already supplies the where, so the code is joined with "and": code 7 appends
    // " and BDCODKALVO = 7", while GetSQLSelect_Edit has to open its own where.
    std::string s = "select * from KRH_BASE_TLISTAJSONKALVO where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE' ";
    if (prCodigo > 0) s += " and BDCODKALVO = " + IntToStr(prCodigo);
    return s;
}

}  // namespace ondrel
