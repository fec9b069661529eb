/*
 * Builds the query for the row of a pair in force in a month, on whichever table the caller names.
 */
#include "time/uKRHP_BASE_CONF_Ref.h"

#include "framework/SysUtils.h"

namespace ondrel::conf_ref {

std::string SQLLinhaDoMes(const std::string& prTabela, int prCodEmp, int prCodSinTrab, int prRef) {
    const std::string e = IntToStr(prCodEmp), s = IntToStr(prCodSinTrab);
    // The months up to prRef come first, newest on top, then the whole pair from its oldest: with
    // rows 202403 and 202406, month 202405 takes 202403, and so does 202401.
    return "SELECT FIRST 1 * FROM ( SELECT * FROM ( SELECT * FROM " + prTabela + " WHERE (BDCODEMP = " + e + ")" +
           " AND (BDCODSINTRAB = " + s + ")" + " AND (BDREFCONF <= " + IntToStr(prRef) + ")" +
           " ORDER BY BDCODEMP DESC, BDCODSINTRAB DESC, BDREFCONF DESC" + ")" + " UNION ALL" + " SELECT * FROM (" +
           " SELECT *" + " FROM " + prTabela + " WHERE (BDCODEMP = " + e + ")" + " AND (BDCODSINTRAB = " + s + ")" +
           " ORDER BY BDCODEMP, BDCODSINTRAB, BDREFCONF" + ")" + ")";
}

}  // namespace ondrel::conf_ref
