/*
 * Builds and runs the queries that find multiple-employment spans by month, employee, autonomous
 * worker or CPF. Each Select_ method passes the text of its static SQL counterpart to CommandText,
 * so a filter is changed in the static method alone. Months are compared as whole numbers. Two
 * ranges overlap when each starts no later than the other ends.
 */
#include "people/uKRHF_MVAUTDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
// Gives an open end of the caller's range a number above the months, because with a plain 0 the
// test "BDREFINI <= end" would reject every span with a positive start.
std::string Fim(int prRefFim) { return IntToStr(prRefFim == 0 ? 999999 : prRefFim); }
}  // namespace

// coalesce makes a null end and an end of 0 the same open span. A span from 202401 with end 0
// covers 202506, since 202506 lies between 202401 and 999999.
std::string TKRHF_MVAUTMGR::GetSQLRef(int prReferencia) {
    return "select * from KRHF_MVAUT where (" + IntToStr(prReferencia) + " between BDREFINI and case" +
           " when (coalesce(BDREFFIM, 0) = 0) then 999999" + " else BDREFFIM" + " end)";
}

void TKRHF_MVAUTMGR::Select_Ref(int prReferencia) { CommandText(GetSQLRef(prReferencia), 0); }

// Both ends count as inside: a span 202403 to 202406 matches the range 202406 to 0, as 202403 <=
// 999999 and 202406 >= 202406. The inner join returns no row when the employee's CPF has no span.
std::string TKRHF_MVAUTMGR::Select_ColCon_SQL(int prCodEmp, int prCodCol, int prRefIni, int prRefFim) {
    return "select MVAUT.* from KRH_EMP_TCOLCON COL inner join KRHF_MVAUT MVAUT on (MVAUT.BDCPF = COL.BDCPFCOL) "
           "where (COL.BDCODEMP = " +
           IntToStr(prCodEmp) + ")" + " and (COL.BDCODCOL = " + IntToStr(prCodCol) + ")" +
           " and (MVAUT.BDREFINI <= " + Fim(prRefFim) + ")" + " and (case" +
           " when (coalesce(MVAUT.BDREFFIM, 0) = 0) then 999999" + " else MVAUT.BDREFFIM" + " end >= " +
           IntToStr(prRefIni) + ")";
}

void TKRHF_MVAUTMGR::Select_ColCon(int prCodEmp, int prCodCol, int prRefIni, int prRefFim) {
    CommandText(Select_ColCon_SQL(prCodEmp, prCodCol, prRefIni, prRefFim), 0);
}

// Same overlap as Select_ColCon_SQL, with the open end accepted by its own "or" branch instead of
// being turned into 999999.
std::string TKRHF_MVAUTMGR::GetSQLTerc(int prCodTer, int prRefIni, int prRefFim) {
    return "select MVAUT.* from TTERCEIRO TER inner join KRHF_MVAUT MVAUT on (MVAUT.BDCPF = TER.BDCGCTER) "
           "where (TER.BDCODTER = " +
           IntToStr(prCodTer) + ")" + " and (MVAUT.BDREFINI <= " + Fim(prRefFim) + ")" +
           " and ((coalesce(MVAUT.BDREFFIM, 0) = 0) or (MVAUT.BDREFFIM >= " + IntToStr(prRefIni) + "))";
}

void TKRHF_MVAUTMGR::Select_Terc(int prCodTer, int prRefIni, int prRefFim) {
    CommandText(GetSQLTerc(prCodTer, prRefIni, prRefFim), 0);
}

std::string TKRHF_MVAUTMGR::GetSQLTercPossuiMVAut(const std::string& prCodTer, int prRefIni, int prRefFim) {
    std::string sql =
        "select TER.BDCODTER, MVAUT.BDCODMVAUT from TTERCEIRO TER inner join KRHF_MVAUT MVAUT on (MVAUT.BDCPF = "
        "TER.BDCGCTER) where ";
    // The parentheses keep an "or" inside the caller's condition from escaping the month tests
    // that follow. A blank condition is left out, so all autonomous workers are searched. A worker
    // with two overlapping spans comes back in two rows.
    if (!Trim(prCodTer).empty()) sql += "(" + AnsiReplaceStrEmpresa(prCodTer, "BDCODTER", "TER.BDCODTER") + ") and ";
    return sql + " (MVAUT.BDREFINI <= " + Fim(prRefFim) + ")" +
           " and ((coalesce(MVAUT.BDREFFIM, 0) = 0) or (MVAUT.BDREFFIM >= " + IntToStr(prRefIni) + "))";
}

void TKRHF_MVAUTMGR::Select_TercPossuiMVAut(const std::string& prCodTer, int prRefIni, int prRefFim) {
    CommandText(GetSQLTercPossuiMVAut(prCodTer, prRefIni, prRefFim), 0);
}

std::string TKRHF_MVAUTMGR::GetSQLCPF(const std::string& prCPF, int prRefIni, int prRefFim) {
    return "select * from KRHF_MVAUT where (BDCPF = " + QuotedStr(prCPF) + ")" + " and (BDREFINI <= " +
           Fim(prRefFim) + ")" + " and ((coalesce(BDREFFIM, 0) = 0) or (BDREFFIM >= " + IntToStr(prRefIni) + "))";
}

void TKRHF_MVAUTMGR::Select_CPF(const std::string& prCPF, int prRefIni, int prRefFim) {
    CommandText(GetSQLCPF(prCPF, prRefIni, prRefFim), 0);
}

// No month test is made here, so spans already ended are listed too.
std::string TKRHF_MVAUTMGR::GetSQLConsulta(const std::string& prCPF) {
    std::string sql = "select * from KRHF_MVAUT";
    if (!prCPF.empty()) sql += " where (BDCPF = " + QuotedStr(prCPF) + ")";
    return sql;
}

void TKRHF_MVAUTMGR::Select_Consulta(const std::string& prCPF) { CommandText(GetSQLConsulta(prCPF), 0); }

}  // namespace ondrel
