/*
 * Opens the link view for the calculation; Select_Calc sets no competence itself, so the caller
 * must set it on the connection first.
 */
#include "people/uTerc_VincDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TTerc_VincMGR::GetSQLCalc(const std::string& prTerc) {
    std::string s = "select * from VW_KRH_BASE_TTERC_VINC ";
    if (!Trim(prTerc).empty()) s += " where " + prTerc;
    return s;
}

void TTerc_VincMGR::Select_Calc(const std::string& prTerc) { CommandText(GetSQLCalc(prTerc), 0); }

}  // namespace ondrel
