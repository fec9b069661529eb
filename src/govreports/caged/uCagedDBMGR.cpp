/*
 * Creates the managers of three CAGED tables and gives them their SELECT statements. Each
 * CreateMgr binds a manager to the registration or the query data module according to prCad. The
 * select methods then set the command text, built from integer keys or, for the export list, from
 * a condition the caller writes.
 */
#include "govreports/caged/uCagedDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_EMP_TACERTOCAGEDMGR* TKRH_EMP_TACERTOCAGEDMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TACERTOCAGEDMGR>(prOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                         "tbKRH_EMP_TACERTOCAGED", "KRH_EMP_TACERTOCAGED", dtFireBird,
                                                         tpTable, std::string());
}

void TKRH_EMP_TACERTOCAGEDMGR::Select_Consulta(int prEmp) {
    // The outer join keeps rows whose BDCODCOL is not in the view; their BDNOMCOL comes back null.
    CommandText("select X.*, Y.BDNOMCOL from KRH_EMP_TACERTOCAGED X left outer join VW_KRH_EMP_TCOLCON_CAD Y on "
                "(Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL) where X.BDCODEMP = " +
                    IntToStr(prEmp),
                0);
}

void TKRH_EMP_TACERTOCAGEDMGR::Select_Edit(int prEmp, int prCodAcertoCaged) {
    // Reads the table alone, without the joined name, and narrows it to one company and one
    // BDCODACCAGED.
    CommandText("select * from KRH_EMP_TACERTOCAGED where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODACCAGED = " + IntToStr(prCodAcertoCaged),
                0);
}

TKRH_BASE_TEXPCAGEDMGR* TKRH_BASE_TEXPCAGEDMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TEXPCAGEDMGR>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                       "tbKRH_BASE_TEXPCAGED", "KRH_BASE_TEXPCAGED", dtFireBird,
                                                       tpTable, std::string());
}

// prEmpresa is the text of an SQL condition on the columns of C, for example "BDCODEMP = 5", not a
// company code. Each row also carries the number of KRH_EMP_TEXPCAGED rows with its company, type
// and month, 0 when there are none. The inner join leaves out rows whose company is not in the
// view.
std::string TKRH_BASE_TEXPCAGEDMGR::GetSQLSelectConsulta(const std::string& prEmpresa) {
    // The condition names plain columns: it applies to the joined rows as one derived table.
    std::string sql =
        "select * from (select X.BDCODEMP, X.BDTIPOEXPCAGED, X.BDCOMPEXPCAGED, (select count(*) from "
        "KRH_EMP_TEXPCAGED M where M.BDCODEMP = X.BDCODEMP and M.BDTIPOEXPCAGED = X.BDTIPOEXPCAGED and "
        "M.BDCOMPEXPCAGED = X.BDCOMPEXPCAGED) bdtotmovexpcaged, E.bdnomemp from KRH_BASE_TEXPCAGED X join "
        "vw_tempresas_ref_join E on (E.BDCODEMP = X.BDCODEMP)) C";
    // A blank condition adds no "where", so the rows of every company are listed.
    if (!Trim(prEmpresa).empty()) sql += " where " + prEmpresa;
    return sql;
}

void TKRH_BASE_TEXPCAGEDMGR::SelectConsulta(const std::string& prEmpresa) {
    CommandText(GetSQLSelectConsulta(prEmpresa), 0);
}

TKRH_EMP_TEXPCAGEDMGR* TKRH_EMP_TEXPCAGEDMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TEXPCAGEDMGR>(prOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                      "tbKRH_EMP_TEXPCAGED", "KRH_EMP_TEXPCAGED", dtFireBird, tpTable,
                                                      std::string());
}

std::string TKRH_EMP_TEXPCAGEDMGR::GetSQLSelectConsulta(int prEmpresa, int prRefData, int prTipoExp) {
    // Takes the same three keys by which the export list counts its rows, so with equal values it
    // returns the rows behind that count, ordered by BDCODCOL.
    return "select BDCODCOL, BDDATAADMEXPCAGEDCOL, BDDIARESCEXPCAGEDCOL, BDNOMEEXPCAGEDCOL, BDCPFEXPCAGEDCOL, "
           "BDCOMPEXPCAGED from KRH_EMP_TEXPCAGED where BDCODEMP = " +
           IntToStr(prEmpresa) + " and BDCOMPEXPCAGED = " + IntToStr(prRefData) +
           " and BDTIPOEXPCAGED = " + IntToStr(prTipoExp) + " order by BDCODCOL";
}

void TKRH_EMP_TEXPCAGEDMGR::SelectConsulta(int prEmpresa, int prRefData, int prTipoExp) {
    // Uses the same text that GetSQLSelectConsulta returns, so a change to the columns or filter
    // there also changes what this manager loads.
    CommandText(GetSQLSelectConsulta(prEmpresa, prRefData, prTipoExp), 0);
}

}  // namespace ondrel
