/*
 * Finds foreign-worker classes to compare with those of the web product. The argument's type picks
 * the overload, a number searching by code and a text by description, and an argument of 0 or an
 * empty text removes the filter.
 */
#include "people/uKRH_BASE_TCLASSE_ESTRANGEIRODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_BASE_TCLASSE_ESTRANGEIROMGR::GetSQLComparaRegistrosKALVOSocial(int prCodCle) {
    std::string sql = "select * from KRH_BASE_TCLASSE_ESTRANGEIRO";
    if (prCodCle != 0) sql += " where BDCODCLE = " + IntToStr(prCodCle);
    return sql;
}

// Both sides are put in capitals, so the letter case of neither matters: "Visitante" finds
// "VISITANTE". The whole description must match, not a part of it.
std::string TKRH_BASE_TCLASSE_ESTRANGEIROMGR::GetSQLComparaRegistrosKALVOSocial(const std::string& prDescCle) {
    std::string sql = "select * from KRH_BASE_TCLASSE_ESTRANGEIRO";
    // The description comes from the web product: it enters only as a quoted literal.
    if (!prDescCle.empty()) sql += " where UPPER(BDDESCCLE) = " + QuotedStr(AnsiUpperCase(prDescCle));
    return sql;
}

void TKRH_BASE_TCLASSE_ESTRANGEIROMGR::Select_ComparaRegistrosKALVOSocial(int prCodCle) {
    CommandText(GetSQLComparaRegistrosKALVOSocial(prCodCle), 0);
}

void TKRH_BASE_TCLASSE_ESTRANGEIROMGR::Select_ComparaRegistrosKALVOSocial(const std::string& prDescCle) {
    CommandText(GetSQLComparaRegistrosKALVOSocial(prDescCle), 0);
}

}  // namespace ondrel
