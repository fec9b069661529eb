/*
 * Lists the salary change reasons, code and description, in ascending order of code.
 */
#include "people/uMotAumSalDBMGR.h"

namespace ondrel {

std::string TMotAumSalMGR::GetSQLConsulta() {
    return std::string("select BDCODMAS, BDDESCMAS from ") + kTabela + " order by BDCODMAS";
}

void TMotAumSalMGR::SelectConsulta() { CommandText(GetSQLConsulta(), 0); }

}  // namespace ondrel
