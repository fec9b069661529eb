/*
 * Turns company, employee and date arguments into the SQL for vacation notices. The methods that
 * answer a string only build the statement and leave running it to the caller, while the details
 * query and the leave check run theirs here. A notice and the periods it covers live in two tables
 * tied by company, employee and notice date, so both insertions must receive the same three
 * values. Dates pass through one helper, which keeps stored and compared dates in the same written
 * form.
 */
#include "vacations/uKRH_EMP_TAVISOFERIASDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "vacations/uPeriodoAquisitivo.h"

namespace ondrel {

namespace {

std::string DataAvisoSQL(TDateTime prData) {
    return QuotedStr(TDateTime_QEV::GetParseToStr(prData, MMDDYYYY_SEP, tdDataBrasil));
}

// The where clause of the listings: an employee condition counts only after a company one.
std::string WhereAvisos(const std::string& prEmpresa, const std::string& prColaborador) {
    // With "bdcodemp = 1" and "bdcodcol = 7" the result is "where bdcodemp = 1 and bdcodcol = 7";
    // with a blank company it is empty, so the listing covers the whole table.
    if (Trim(prEmpresa).empty()) return "";
    std::string w = "where " + prEmpresa;
    if (!Trim(prColaborador).empty()) w += " and " + prColaborador;
    return w;
}

}  // namespace

// The conditions land in the outer query, where the three joined sources have a bdcodemp column,
// so the fragments need the alias "a.". The joins are inner: a notice whose employee or company is
// absent from the views is not listed.
std::string TKRH_EMP_TAVISOFERIASMGR::GetSqlAvisos(const std::string& prEmpresa, const std::string& prColaborador) {
    return " select a.bdcodemp, a.bdcodcol, a.bddataaviso, a.bdinigozo, a.bdqtdgozo, a.bdrefabono, a.bdqtdabono,"
           "col.bdnomcol,emp.bdnomemp,  a.bdtipocalc  from vw_krh_emp_tavisoferias a  join vw_krh_emp_tcolcon_cad col "
           "on (a.bdcodemp = col.bdcodemp and a.bdcodcol = col.bdcodcol)  join vw_tempresas_ref_join emp on "
           "(a.bdcodemp = emp.bdcodemp) " +
           WhereAvisos(prEmpresa, prColaborador);
}

// The conditions go inside the derived table, which has no alias there, so column names must come
// unqualified, unlike in GetSqlAvisos. Grouping before the join gives one row per employee: three
// notices of one employee yield a single row.
std::string TKRH_EMP_TAVISOFERIASMGR::GetSqlColaboradoresConsulta(const std::string& prEmpresa,
                                                                  const std::string& prColaborador) {
    return "select a.bdcodemp,a.bdcodcol, col.bdnomcol from (       select bdcodemp,bdcodcol from "
           "krh_emp_tavisoferias " +
           WhereAvisos(prEmpresa, prColaborador) +
           "     group by bdcodemp,bdcodcol) a  join vw_krh_emp_tcolcon_cad col on (a.bdcodemp = col.bdcodemp and "
           "a.bdcodcol = col.bdcodcol) ";
}

// The employee condition still applies before the grouping, so a company appears when at least one
// notice matches both conditions.
std::string TKRH_EMP_TAVISOFERIASMGR::GetSqlEmpresasConsulta(const std::string& prEmpresa,
                                                             const std::string& prColaborador) {
    return "select a.bdcodemp,emp.bdnomemp from (       select bdcodemp from krh_emp_tavisoferias " +
           WhereAvisos(prEmpresa, prColaborador) +
           "     group by bdcodemp ) a  join vw_tempresas_ref_join emp on (a.bdcodemp = emp.bdcodemp) ";
}

// The three values identify the notice; the statement names only the notice table, not the period
// rows in krh_emp_tdet_avisoferias.
std::string TKRH_EMP_TAVISOFERIASMGR::GetSqlDelete(int prEmpresa, int prCol, TDateTime prData) {
    return "delete from KRH_EMP_TAVISOFERIAS a  where a.bdcodemp = " + IntToStr(prEmpresa) +
           " and a.bdcodcol = " + IntToStr(prCol) + " and a.bddataaviso = " + DataAvisoSQL(prData);
}

// The values follow the column list and not the parameter order: prTipoFerias is the third
// parameter but the sixth value. Change both lists together.
std::string TKRH_EMP_TAVISOFERIASMGR::GetSqlInsertAviso(int prEmpresa, int prCol, int prTipoFerias,
                                                        TDateTime prDataAviso, TDateTime prInicioGozo,
                                                        int prDiasFerias, int prRefAbono, int prDiasAbono) {
    return "insert into KRH_EMP_TAVISOFERIAS  (BDCODEMP, BDCODCOL, BDDATAAVISO, BDINIGOZO, "
           "BDQTDGOZO,BDTIPOCALC,BDREFABONO,BDQTDABONO) values (" +
           IntToStr(prEmpresa) + "," + IntToStr(prCol) + "," + DataAvisoSQL(prDataAviso) + "," +
           DataAvisoSQL(prInicioGozo) + "," + IntToStr(prDiasFerias) + "," + IntToStr(prTipoFerias) + "," +
           IntToStr(prRefAbono) + "," + IntToStr(prDiasAbono) + ")";
}

// Day quantities are Currency here, so fractions of a day can be stored, whereas GetSqlInsertAviso
// takes whole days.
std::string TKRH_EMP_TAVISOFERIASMGR::GetSqlInsertPerAqui(int prCODEMP, int prCODCOL, TDateTime prDATAAVISO,
                                                          TDateTime prPERAQUI, int prCODFE, TDateTime prINIGOZO,
                                                          Currency prQTDGOZO, int prREFABONO, Currency prQTDABONO,
                                                          TDateTime prFIMPERAQUI, TDateTime prFIMGOZO) {
    return "insert into krh_emp_tdet_avisoferias (BDCODEMP, BDCODCOL, BDDATAAVISO, BDPERAQUI, BDCODFE, BDINIGOZO, "
           "BDQTDGOZO, BDREFABONO, BDQTDABONO, BDFIMPERAQUI, BDFIMGOZO) values (" +
           IntToStr(prCODEMP) + ", " + IntToStr(prCODCOL) + ", " + DataAvisoSQL(prDATAAVISO) + ", " +
           DataAvisoSQL(prPERAQUI) + ", " + IntToStr(prCODFE) + ", " + DataAvisoSQL(prINIGOZO) + ", " +
           TNumeric_QEV::GetValorDB(prQTDGOZO) + ", " + IntToStr(prREFABONO) + ", " +
           TNumeric_QEV::GetValorDB(prQTDABONO) + ", " + DataAvisoSQL(prFIMPERAQUI) + ", " +
           DataAvisoSQL(prFIMGOZO) + ")";
}

// The inner join drops period rows without their notice; the outer join keeps those whose vacation
// is not yet stored. Joined tables share column names, so the conditions must be qualified, and
// the period's own columns are renamed with the suffix "fer" to stay apart from the notice's.
void TKRH_EMP_TAVISOFERIASMGR::SelectAvisos(const std::string& prEmpresa, const std::string& prColaborador,
                                            TDateTime prData) {
    std::string w;
    AddCondWhere(w, prEmpresa);
    AddCondWhere(w, prColaborador);
    if (prData.Val != 0) AddCondWhere(w, " det.bddataaviso = " + DataAvisoSQL(prData));
    CommandText(" select av.bdcodemp, av.bdcodcol, av.bddataaviso,  det.bdperaqui, det.bdcodfe, det.bdinigozo "
                "bdinigozofer,  det.bdqtdgozo bdqtdgozofer, det.bdrefabono bdrefabonofer,  det.bdqtdabono "
                "bdqtdabonofer, det.bdfimperaqui, det.bdfimgozo,  av.bdinigozo, av.bdqtdgozo, av.bdtipocalc, "
                "av.bdrefabono, av.bdqtdabono,  fer.bdcodemp bdExisteFer  from krh_emp_tdet_avisoferias det  join "
                "KRH_EMP_TAVISOFERIAS av on (det.bdcodemp = av.bdcodemp and   det.bdcodcol = av.bdcodcol and "
                "det.bddataaviso = av.bddataaviso)  left outer join krh_emp_tferias fer on    (det.bdcodemp = "
                "fer.bdcodemp and det.bdcodcol = fer.bdcodcol and      det.bdperaqui = fer.bdiniperaquisfe and "
                "det.bdcodfe = fer.bdcodfe) " +
                    w,
                0);
}

bool TKRH_EMP_TAVISOFERIASMGR::VerificaCalculoSituacao(int prEmpresa, int prColaborador, const TPerAqui& prPA) {
    if (prPA.DataIniGozo().Val == 0) return false;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Two ranges overlap when each starts no later than the other ends; a leave without an end
    // counts as still running. For an enjoyment from 10 to 29 June, a leave from 1 to 10 June is
    // found and one ending on 9 June is not. Only the start was tested above, so the period's end
    // must be set too.
    q->CommandText("select * from KRH_EMP_TSITCOL where bdcodemp = " + IntToStr(prEmpresa) + " and bdcodcol = " +
                       IntToStr(prColaborador) + " and BDDATAINISIT <= " + DataAvisoSQL(prPA.DataFimGozo()) +
                       " and ((BDDATAFIMSIT is null) or (BDDATAFIMSIT >= " + DataAvisoSQL(prPA.DataIniGozo()) + "))",
                   0);
    return !q->IsEmpty();
}

}  // namespace ondrel
