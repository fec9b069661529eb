/*
 * Reads the RDE headers for the list, the edit screen and the printed report. Each Select method
 * first sets the session's competence and then runs the text built by its static GetSQL twin,
 * which touches no database and can be checked alone. That order matters because the company names
 * depend on the competence at the time of the read. A code or month of 0 means no filter on that
 * column.
 */
#include "govreports/sefip/uRDEDBMGR.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

// Needs an open row that carries BDNOMEMP, as the one from Select_Edit does; the name comes from
// the query and not from the KRH_EMP_TRDE record.
std::string TRDEMGR::GetDescPanel() {
    return "Emissão: " + DateToStr(GetDATAEMIRDE()) + ". " + IntToStr(GetCODEMP()) + " - " +
           Trim(FN("BDNOMEMP").AsString());
}

std::string TRDEMGR::GetSQLConsulta(int prEmpresa) {
    std::string sql = "select * from VW_CONSULTA_RDE ";
    if (prEmpresa != 0) sql += " where BDCODEMP = " + IntToStr(prEmpresa);
    return sql + " order by BDCODEMP,BDCODRDE DESC";
}

void TRDEMGR::Select_Consulta(int prEmpresa) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLConsulta(prEmpresa), 0);
}

std::string TRDEMGR::GetSQLConsulta2(int prEmpresa, int prRef) {
    std::string cond;
    if (prEmpresa != 0) cond = " BDCODEMP = " + IntToStr(prEmpresa);
    // The joining word is added only after a company condition: company 0 and month 5 give " where
    // BDREFRDE = 5", with no stray " and ".
    if (prRef != 0) cond += (cond.empty() ? "" : " and ") + std::string(" BDREFRDE = ") + IntToStr(prRef);
    return "select * from VW_CONSULTA_RDE " + (cond.empty() ? std::string() : " where " + cond) +
           " order by BDCODEMP,BDCODRDE DESC";
}

void TRDEMGR::Select_Consulta2(int prEmpresa, int prRef) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLConsulta2(prEmpresa, prRef), 0);
}

std::string TRDEMGR::GetSQLEdit(int prCODEMP, int prCODRDE) {
    std::string sql =
        "select RDE.BDCODRDE,RDE.BDCODEMP,RDE.BDREFRDE,RDE.BDDATAEMIRDE,EMP.BDNOMEMP from KRH_EMP_TRDE RDE,"
        "VW_TEMPRESAS_REF EMP where RDE.BDCODEMP = EMP.BDCODEMP ";
    // The join already opened the where clause, so each filter can start with " and ". With both
    // codes 0, the forms of every company found in the name view are returned.
    if (prCODEMP != 0) sql += " and RDE.BDCODEMP = " + IntToStr(prCODEMP) + " ";
    if (prCODRDE != 0) sql += " and RDE.BDCODRDE = " + IntToStr(prCODRDE) + " ";
    return sql;
}

void TRDEMGR::Select_Edit(int prCODEMP, int prCODRDE) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLEdit(prCODEMP, prCODRDE), 0);
}

std::string TRDEMGR::GetSQLRelatorio(const std::string& prEmpresa, const std::string& prCodRDE, int prRef,
                                     int prTipoOrdem) {
    // Only the conditions given are joined, so that no " and " stands alone.
    std::string where = prEmpresa;
    // Both texts enter the SQL as they are, so each must be a complete condition without its own
    // where or leading and.
    if (!prCodRDE.empty()) where += (where.empty() ? "" : " and ") + prCodRDE;
    if (prRef != 0) where += (where.empty() ? "" : " and ") + std::string("BDREFRDE = ") + IntToStr(prRef) + " ";
    if (!where.empty()) where = " where " + where;
    return "select * from VWRH_DADOS_RDE_RELATORIO " + where + " order by " +
           (prTipoOrdem == 1 ? " UPPER(BDNOMEMP),BDCODEMP " : " BDCODEMP ");
}

void TRDEMGR::Select_Relatorio(const std::string& prEmpresa, const std::string& prCodRDE, int prRef,
                               int prTipoOrdem) {
    // The company's name is the one in force at the session's competence: without a report
    // competence, the workstation's, or the name view would come back empty.
    SetCompentencia(prRef != 0 ? prRef : GetRefMicro());
    CommandText(GetSQLRelatorio(prEmpresa, prCodRDE, prRef, prTipoOrdem), 0);
}

}  // namespace ondrel
