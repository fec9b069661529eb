/*
 * Builds managers for the table of yearly income-tax values kept per company, CPF and year, and
 * selects its rows for consultation. The two creators differ in the post mode handed to the
 * factory. Select_Consulta sets the competence first and then runs the text that GetSQLConsulta
 * assembles, so the builder itself needs no database state and can be called without a manager.
 */
#include "govreports/dirf/uKRH_EMP_TCOLCON_ANO_CPFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_EMP_TCOLCON_ANO_CPFMGR* TKRH_EMP_TCOLCON_ANO_CPFMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TCOLCON_ANO_CPFMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TCOLCON_ANO_CPF",
        "KRH_EMP_TCOLCON_ANO_CPF", dtFireBird, tpTable, std::string());
}

TKRH_EMP_TCOLCON_ANO_CPFMGR* TKRH_EMP_TCOLCON_ANO_CPFMGR::CreateMgrFirst0(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TCOLCON_ANO_CPFMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TCOLCON_ANO_CPF",
        "KRH_EMP_TCOLCON_ANO_CPF", dtFireBird, tpFirst0, std::string());
}

// The rows belong to a CPF, so a constant 0 fills the employee-code column. The revenue code is
// joined with an outer join: a row without a matching code stays, with a null description.
std::string TKRH_EMP_TCOLCON_ANO_CPFMGR::GetSQLConsulta(int prCodEmp, int prAno, const std::string& prCPF) {
    std::string sql =
        "select COL_ANO.BDCODEMP, 0 BDCODCOL, COL_ANO.BDCPFCOL, COL_ANO.BDANOFUNC, COL_ANO.BDRENDTRIBANO, "
        "COL_ANO.BDVALIRANO, COL_ANO.BDPREVPRIVFANO, COL_ANO.BDPROVAPOFANO, COL_ANO.BDDIARIASANO, "
        "COL_ANO.BDACIDSERVANO, COL_ANO.BDLUCRODIVANO, COL_ANO.BDVALPAGTITANO, COL_ANO.BDDESCOUTANO, "
        "COL_ANO.BDVALOUTANO, COL_ANO.BDIRRF13SAL, COL_ANO.BDOUT13FANO, COL_ANO.BDCODREC, COL_ANO.BDQUADRO3L3, "
        "COL_ANO.BDQUADRO5L3, COL_ANO.BDPROVAPO13FANO, COL_ANO.BDJUROSISENTOSFANO, "
        "EMP.BDNOMEMP, COL_ANO.BDNOMCOL, REC.BDDESCREC "
        "from KRH_EMP_TCOLCON_ANO_CPF COL_ANO "
        "join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = COL_ANO.BDCODEMP) "
        "left outer join TCODREC REC on (REC.BDCODREC = COL_ANO.BDCODREC) ";
    std::string cond;
    // Puts " and " only before the second and later conditions. Company 3 and year 2023 with an
    // empty CPF give COL_ANO.BDCODEMP = 3 and COL_ANO.BDANOFUNC = 2023.
    auto add = [&](const std::string& c) { cond += (cond.empty() ? "" : " and ") + c; };
    if (prCodEmp != 0) add(" COL_ANO.BDCODEMP = " + IntToStr(prCodEmp));
    if (!prCPF.empty()) add(" COL_ANO.BDCPFCOL = " + QuotedStr(prCPF));
    if (prAno != 0) add(" COL_ANO.BDANOFUNC = " + IntToStr(prAno));
    if (!cond.empty()) sql += " where " + cond + " ";
    sql += "order by COL_ANO.BDCODEMP, BDCPFCOL, COL_ANO.BDANOFUNC desc ";
    return sql;
}

void TKRH_EMP_TCOLCON_ANO_CPFMGR::Select_Consulta(int prCodEmp, int prAno, int prRef, const std::string& prCPF) {
    // Must come before the statement runs, because VW_TEMPRESAS_REF reads the competence.
    SetCompentencia(prRef);
    CommandText(GetSQLConsulta(prCodEmp, prAno, prCPF), 0);
}

}  // namespace ondrel
