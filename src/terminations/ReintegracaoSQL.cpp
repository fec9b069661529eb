/*
 * Blank means empty or only spaces; without a company the employee condition is dropped, so "C"
 * alone gives " where M".
 */
#include "terminations/ReintegracaoSQL.h"

#include "framework/SysUtils.h"

namespace ondrel::reintegracao {

std::string CondicaoCalculo(const std::string& prEmp, const std::string& prCol, const std::string& prMes) {
    if (Trim(prEmp).empty()) return " where " + prMes;
    std::string s = " where " + prEmp;
    if (!Trim(prCol).empty()) s += " and " + prCol;
    return s + " and " + prMes;
}

}  // namespace ondrel::reintegracao
