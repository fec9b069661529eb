/*
 * Builds and runs two queries over the witness rows, a list whose filters can each be left out and
 * a lookup of one witness by all four of its codes.
 */
#include "people/uKRH_EMP_TNOTIFICACOES_TEDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_EMP_TNOTIFICACOES_TEMGR::GetSQLSelect_Consulta(int prEmp, int prCol, int prCodN) {
    std::vector<std::string> c;
    if (prEmp != 0) c.push_back("TE.BDCODEMP = " + IntToStr(prEmp));
    if (prCol != 0) c.push_back("TE.BDCODCOL = " + IntToStr(prCol));
    if (prCodN != 0) c.push_back("TE.BDCODNOTIF = " + IntToStr(prCodN));
    // The outer joins keep a witness without a matching city; the state is reached through the
    // city, so both then come back null.
    std::string sql =
        "select TE.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_EMP_TNOTIFICACOES_TE TE left outer join TCIDADE CID on "
        "(CID.BDCODCID = TE.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ";
    // Company 0, employee 7 and notice 3 give "where TE.BDCODCOL = 7 and TE.BDCODNOTIF = 3".
    for (size_t i = 0; i < c.size(); ++i) sql += (i == 0 ? " where " : " and ") + c[i];
    return sql;
}

void TKRH_EMP_TNOTIFICACOES_TEMGR::Select_Consulta(int prEmp, int prCol, int prCodN) {
    CommandText(GetSQLSelect_Consulta(prEmp, prCol, prCodN), 0);
}

// Unlike in the list, a zero here is a value to match and not an absent filter.
std::string TKRH_EMP_TNOTIFICACOES_TEMGR::GetSQLSelect_Edit(int prEmp, int prCol, int prCodN, int prCodT) {
    return "select BDCOD_TE from KRH_EMP_TNOTIFICACOES_TE where BDCODEMP = " + IntToStr(prEmp) +
           " and BDCODCOL = " + IntToStr(prCol) + " and BDCODNOTIF = " + IntToStr(prCodN) +
           " and BDCOD_TE = " + IntToStr(prCodT);
}

void TKRH_EMP_TNOTIFICACOES_TEMGR::Select_Edit(int prEmp, int prCol, int prCodN, int prCodT) {
    CommandText(GetSQLSelect_Edit(prEmp, prCol, prCodN, prCodT), 0);
}

}  // namespace ondrel
