/*
 * Reads the RDT headers and their section 5 lines, and fills the keys of a section 5 row from the
 * screen. TRDTMGR sets the session's competence before each query, since the employee names are
 * read at it, and treats a code of 0 as no filter. TRDT_Secao5MGR reads its table directly, sets
 * no competence and takes each code literally.
 */
#include "govreports/sefip/uRDTDBMGR.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

// Here 0 is a value to match and not a wildcard: prCodRDT 0 finds just the lines stored with RDT
// 0, the number SetDados writes when none is given.
void TRDT_Secao5MGR::Select_Consulta(int prEmp, int prCol, int prCodRDT) {
    CommandText("select * from KRH_EMP_TRDT_SECAO_5 where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODRDT = " + IntToStr(prCodRDT),
                0);
}

// Brings back only BDCODRDTS5, so the other fields of the line are not available from this read.
void TRDT_Secao5MGR::Select_Edit(int prEmp, int prCol, int prRDT, int prRDTS5) {
    CommandText("select BDCODRDTS5 from KRH_EMP_TRDT_SECAO_5 where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODRDT = " + IntToStr(prRDT) +
                    " and BDCODRDTS5 = " + IntToStr(prRDTS5),
                0);
}

void TRDT_Secao5MGR::SetDados() {
    // Outside edit and insert the row is left untouched, so a screen may call this in any state.
    if (State() != dsEdit && State() != dsInsert) return;
    // A company or employee edit that was never attached leaves its field as it was, whereas a
    // missing RDT edit writes 0 below. The edits are borrowed pointers and must still exist at
    // this call.
    if (FCodEmp) SetCODEMP(FCodEmp->ValorInteger());
    if (FCodCol) SetCODCOL(FCodCol->ValorInteger());
    SetCODRDT(FCodRDT && FCodRDT->ValorInformado() ? FCodRDT->ValorInteger() : 0);
}

std::string TRDTMGR::GetDescPanel() {
    return "Emissão: " + DateToStr(GetDATAEMIRDT()) + ". " + IntToStr(GetCODEMP()) + ". Col - " +
           Trim(FN("BDNOMCOL").AsString());
}

std::string TRDTMGR::GetSQLConsulta(int prEmpresa, int prColaborador) {
    std::string cond;
    if (prEmpresa != 0) cond = " BDCODEMP = " + IntToStr(prEmpresa);
    // Employee codes are matched without a company when prEmpresa is 0, so the list may then cover
    // several companies.
    if (prColaborador != 0) cond += (cond.empty() ? "" : " and ") + std::string(" BDCODCOL = ") + IntToStr(prColaborador);
    return "select * from VW_CONSULTA_RDT " + (cond.empty() ? std::string() : " where " + cond) +
           " order by BDCODEMP,BDCODRDT DESC";
}

void TRDTMGR::Select_Consulta(int prEmpresa, int prColaborador) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLConsulta(prEmpresa, prColaborador), 0);
}

std::string TRDTMGR::GetSQLEdit(int prEmp, int prCol, int prRDT) {
    std::string sql =
        "select RDT.BDCODEMP,RDT.BDCODCOL,RDT.BDCODRDT,RDT.BDCOMPRDT,RDT.BDDATAEMIRDT,COL.BDNOMCOL from KRH_EMP_TRDT "
        "RDT,VW_KRH_EMP_TCOLCON_CAD COL where RDT.BDCODEMP = COL.BDCODEMP and RDT.BDCODCOL = COL.BDCODCOL ";
    // The base text already has a where clause, so codes 1, 0 and 4 simply append " and
    // RDT.BDCODEMP = 1 and RDT.BDCODRDT = 4".
    if (prEmp != 0) sql += " and RDT.BDCODEMP = " + IntToStr(prEmp);
    if (prCol != 0) sql += " and RDT.BDCODCOL = " + IntToStr(prCol);
    if (prRDT != 0) sql += " and RDT.BDCODRDT = " + IntToStr(prRDT);
    return sql;
}

void TRDTMGR::Select_Edit(int prEmp, int prCol, int prRDT) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLEdit(prEmp, prCol, prRDT), 0);
}

std::string TRDTMGR::GetSQLRelatorio(const std::string& prEmp, const std::string& prCol, const std::string& prRDT,
                                     int prRef, int prTipoOrdem) {
    // Only the conditions given are joined, so that no " and " stands alone.
    std::string where;
    // Walks pointers to avoid copying the texts. With "BDCODEMP = 1", an empty employee filter and
    // "BDCODRDT = 4", the result is "BDCODEMP = 1 and BDCODRDT = 4".
    for (const std::string* c : {&prEmp, &prCol, &prRDT})
        if (!c->empty()) where += (where.empty() ? "" : " and ") + *c;
    if (prRef != 0) where += (where.empty() ? "" : " and ") + std::string(" BDREFRDT = ") + IntToStr(prRef);
    if (!where.empty()) where = " where " + where;
    // Codes follow the names in the sort, so namesakes are not interleaved, and BDCODRDTS5 comes
    // last to keep the lines of one form together.
    return "select * from VWRH_DADOS_RDT_RELATORIO " + where +
           (prTipoOrdem == 1 ? " order by UPPER(BDNOMEMP),BDCODEMP,BDNOMCOL,BDCODCOL,BDCODRDT,BDCODRDTS5 "
                             : " order by BDCODEMP,BDCODCOL,BDCODRDT,BDCODRDTS5 ");
}

void TRDTMGR::Select_Relatorio(const std::string& prEmp, const std::string& prCol, const std::string& prRDT,
                               int prRef, int prTipoOrdem) {
    // The names are those in force at the session's competence: without a report competence, the
    // workstation's, or the name views would come back empty.
    SetCompentencia(prRef != 0 ? prRef : GetRefMicro());
    CommandText(GetSQLRelatorio(prEmp, prCol, prRDT, prRef, prTipoOrdem), 0);
}

}  // namespace ondrel
