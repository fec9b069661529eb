/*
 * Builds the SQL for incapacity-benefit requests and runs it on the manager itself, so each call
 * replaces the statement of the one before. One method is a plain listing that takes the caller's
 * condition as given; the other two feed the printed request and its annex of dependants. Both
 * report methods assemble their filters, save a copy of the final SQL to a project text file, run
 * it and then set the index of the result. The current competence ties them together: the request
 * sets it before its query, while the annex writes it into its conditions.
 */
#include "leaves/uBenefIncapacidadeDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

// The order by is appended after prWhere, so the condition must not bring an ordering of its own.
void TBenefIncapacidadeMGR::GetConsultaBenefIncapacidade(const std::string& prWhere) {
    CommandText("select * from " + std::string(kTabela) + " " + prWhere + " order by BDCODEMP, BDCODCOL, BDCHAVE", 0);
}

// Each lookup is a left outer join, so a request still gives a row when the documents, city or
// disease are missing; those columns are then null.
void TBenefIncapacidadeMGR::GetRelatorioBenefIncapacidade(const std::string& prEmp, const std::string& prCol,
                                                          int prChave, TDateTime prDataIni, TDateTime prDataFim) {
    std::string sql =
        "select ben.*, cad.bdnomcol, col.bddatanasccol, cad.bdlogrcol, cad.bdendcol, cad.bdnumcol, cad.bdcomplcol, "
        "cad.bdbaicol, cad.bdcepcol, cad.bdcodcid bdcidcol, cad.bdsexocol, cad.bdestcivcol, col.bdcpfcol, "
        "docref.bdctpscol, docref.bdseriectpscol, doc.bdpiscol, emp.bdnomemp, emp.bdcnpjemp, empref.bdlogremp, "
        "empref.bdcomplemp, empref.bdendemp, empref.bdbaiemp, empref.bdnumemp, empref.bdcepemp, empref.bdcodcid "
        "bdcidemp, cid.bdnomcid, uf.bdsiglauf, pais.bdcodrais, pais.bdnacionalidade, cidemp.bdnomcid bdnomcidemp, "
        "ufemp.bdsiglauf bdufemp, doe.bdcodtcid from krh_emp_tbenefincapacidade ben "
        "left outer join krh_emp_tcolcon col on (col.bdcodemp = ben.bdcodemp and col.bdcodcol = ben.bdcodcol) "
        "left outer join vw_krh_emp_tcolcon_cad cad on (cad.bdcodemp = ben.bdcodemp and cad.bdcodcol = ben.bdcodcol) "
        "left outer join krh_emp_tcolcon_doc doc on (doc.bdcodemp = ben.bdcodemp and doc.bdcodcol = ben.bdcodcol) "
        "left outer join vw_krh_emp_tcolcon_docref docref on (docref.bdcodemp = ben.bdcodemp and docref.bdcodcol = "
        "ben.bdcodcol) "
        "left outer join krh_emp_tcol_hist hist on (hist.bdcodemp = ben.bdcodemp and hist.bdcodcol = ben.bdcodcol) "
        "left outer join tempresas emp on (emp.bdcodemp = ben.bdcodemp) "
        "left outer join vw_tempresas_ref_atual empref on (empref.bdcodemp = ben.bdcodemp) "
        "left outer join tcidade cid on (cid.bdcodcid = cad.bdcodcid) "
        "left outer join tuf uf on (uf.bdcoduf = cid.bdcoduf) "
        "left outer join tpais pais on (pais.bdcodpais = hist.bdcodpaisnas) "
        "left outer join tcidade cidemp on (cidemp.bdcodcid = empref.bdcodcid) "
        "left outer join tuf ufemp on (ufemp.bdcoduf = cidemp.bdcoduf) "
        "left outer join krh_base_tdoencas doe on (doe.bdcoddoe = ben.bdcoddoe)";
    std::string wWhere;
    // The company filter opens the way for the others: with prEmp blank, employee, key and dates
    // are all ignored and no where is added.
    if (!Trim(prEmp).empty()) {
        // prEmp and prCol are SQL conditions, not bare codes. BDCODEMP exists in several joined
        // tables, so it has to be qualified with BEN to avoid an ambiguous column.
        wWhere = AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "BEN.BDCODEMP");
        if (!Trim(prCol).empty())
            wWhere += " and " + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "BEN.BDCODCOL");
        if (prChave != 0) wWhere += " and BEN.BDCHAVE = " + IntToStr(prChave);
    }
    // Both dates must be given, zero meaning none, and both ends are included.
    if (prDataIni.Val != 0 && prDataFim.Val != 0 && !wWhere.empty())
        wWhere += " and BEN.BDDATAEMISSAO between " + QuotedStr(FormatDateTime("mm/dd/yyyy", prDataIni)) + " and " +
                  QuotedStr(FormatDateTime("mm/dd/yyyy", prDataFim));
    if (!wWhere.empty()) sql += " where " + wWhere;
    // Has to come before CommandText, so that the query runs with the competence already set.
    SetCompentencia(GetRefMicro());
    SalvaTextoArquivoProjeto("ReqBenIncapaz.sql", sql);
    CommandText(sql, 0);
    GetInstanceFactory()->SetIndexFieldNames("BDCODEMP;BDCODCOL");
}

void TBenefIncapacidadeMGR::GetRelatorioDependentes(const std::string& prEmp, const std::string& prCol) {
    // The competence as yyyymm, used quoted in the month comparisons and unquoted in the
    // subtraction for the age. Born in 201005, a child gives 1400 in 202405 and still counts; in
    // 202406 the result is 1401 and the child drops out. A discharge within the competence month
    // already excludes the dependant.
    const std::string c = IntToStr(GetRefMicro());
    std::string sql = " select x.*,cid.bdnomcid bdnomcidnasc from VW_KRH_EMP_TDEP_REF x "
                      " left outer join tcidade cid on (x.bdcodcid = cid.bdcodcid) "
                      " where upper(coalesce(x.bdsalfamdpn, 'FALSE')) = 'TRUE'"
                      " and x.bdparenescodpn = 0 "
                      " and (select bdaaaamm from aaaamm(x.bddataentredpn)) <= " +
                      QuotedStr(c) + " and ((x.bddatabauxadpn is null) or ((select bdaaaamm from aaaamm(x.bddatabauxadpn)) > " +
                      QuotedStr(c) + ") )" + " and ((upper(x.bdinvalidodpn) = 'TRUE') or (" + c +
                      " - (select bdaaaamm from aaaamm(x.bddatanascdpn)) <= 1400))";
    // The fixed where above lets each filter be added by itself, so here the employee condition
    // works without a company.
    if (!Trim(prEmp).empty()) sql += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "X.BDCODEMP");
    if (!Trim(prCol).empty()) sql += " and " + QualificaCampoExterno(prCol, "BDCODCOL", "X.BDCODCOL");
    SalvaTextoArquivoProjeto("ReqBenIncapaz_Dep.sql", sql);
    CommandText(sql, 0);
    GetInstanceFactory()->SetIndexFieldNames("BDCODEMP;BDCODCOL;BDCODDPN");
}

}  // namespace ondrel
