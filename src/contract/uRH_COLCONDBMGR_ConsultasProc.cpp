// The consultation grids of a company's contracts and contributors, read from the contract
// procedures at the workstation's competence, and the lists of the maker's report product.
#include <cctype>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uSetVariaveisSessaoBanco.h"
#include "people/uColaborador.h"

namespace ondrel {

namespace {

// The class filter a contract procedure takes: the quoted condition of the worker kind,
// upper-cased, its class group qualified by the procedure's alias; the literal null for every kind.
std::string ConsProcFiltro(TTipoColFiltroClasse prTipo, const std::string& prAlias) {
    // The text null goes into the call unquoted, so the procedure gets an SQL null argument and
    // not a condition to apply.
    if (prTipo == tcfcTodos) return "null";
    // UpperCase has to run before StrTran, because the searched name is written in capitals. With
    // the alias COLCON_REF, a condition on bdgrupocla comes out on COLCON_REF.BDGRUPOCLA; literals
    // inside the condition are upper-cased too.
    const std::string f = StrTran(UpperCase(TColaborador::SQLConsulta(prTipo)), "BDGRUPOCLA", prAlias + ".BDGRUPOCLA");
    // An empty condition would leave nothing between two commas of the procedure call, which is a
    // syntax error, so it also becomes null.
    return f.empty() ? "null" : f;
}

// The service taker's name, else the cost centre's.
const char* const kConsProcSetor =
    "case when coalesce(tom.BDNOMETOM, '') <> '' then tom.BDNOMETOM else cc.BDNOMCTA end BDNOMSETOR";

// The aliases cc and tom are the ones kConsProcSetor reads, so the two are used together. The
// given alias must expose BDCODCENTRO and BDCODTPCC. Both joins are outer: a person with no cost
// centre or service taker stays in the grid with a null sector.
std::string ConsProcJoinSetor(const std::string& prAlias) {
    return " left outer join CENTROS_TPCC cc on (cc.BDCODCENTRO = " + prAlias + ".BDCODCENTRO and cc.BDCODTPCC = " +
           prAlias + ".BDCODTPCC) left outer join KRH_BASE_TCUSTOM tom on (tom.BDCODCENTRO = " + prAlias +
           ".BDCODCENTRO and tom.BDCODTPCC = " + prAlias + ".BDCODTPCC)";
}

// The call of the contract procedure at the workstation's competence.
std::string ConsProcChamada(int prEmp, TTipoColFiltroClasse prTipo) {
    // One reference gives both forms of the month, the YYYYMM number and the last day as a quoted
    // date, so the two arguments cannot disagree. For 202402 they are 202402 and 29 February 2024.
    const TReferencia_QEV wRef(nullptr, GetRefMicro());
    // The call ends in the alias y, on which the callers' column lists and joins depend. The
    // filter is inserted as it comes from ConsProcFiltro, already quoted or null; quoting it again
    // would turn it into another text.
    return "KRH_SP_CONS_COL_NOVO(" + wRef.GetParseToStr(YYYYMM) + ", " + IntToStr(prEmp) + ", " +
           ConsProcFiltro(prTipo, "COLCON_REF") + ", " + QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) + ") y";
}

// A typed null of the empty shapes.
std::string ConsProcNulo(const char* prTipo, const char* prNome) {
    // The cast gives each column a declared type even though the query returns no row, so a grid
    // bound to it still finds typed fields.
    return std::string("cast(null as ") + prTipo + ") " + prNome;
}

// A company list of whole numbers separated by commas; anything else is refused before any SQL.
std::string ConsProcListaEmpresas(const std::string& prEmpresas) {
    // The ends are trimmed first so that the comma tests below look at the first and last real
    // characters.
    std::string t = Trim(prEmpresas);
    // This refuses a blank list and a leading or trailing comma. It also guarantees that a comma
    // always has a character after it, which the look-ahead in the loop relies on.
    bool ok = !t.empty() && t.front() != ',' && t.back() != ',';
    for (size_t i = 0; i < t.size() && ok; ++i) {
        const char c = t[i];
        // Digits, spaces and commas are the only characters accepted, and two adjacent commas are
        // refused: "1, 2" passes, "1,,2" and "1;2" do not. The cast to unsigned char is needed
        // because isdigit is undefined for negative char values, such as accented letters may
        // have.
        ok = std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || (c == ',' && t[i + 1] != ',');
    }
    // The message repeats the text as the caller gave it, before trimming, so that the user can
    // recognise it.
    if (!ok) throw EConvertError("Lista de empresas inválida: '" + prEmpresas + "'.");
    return t;
}

}  // namespace

// Employees of one company: the procedure supplies the main columns, and the register and fiscal
// tables are joined for the social name. The SQL is both handed back in prSql and loaded by
// CommandText.
void TRH_COLCONMGR::getConsultaColaboradores(int CODEMP, std::string& prSql) {
    std::string s;
    // Company 0 means none is chosen. The "select first 0" returns columns without rows, and the
    // contract procedure is not called.
    if (CODEMP == 0) {
        s = "select first 0 " + ConsProcNulo("integer", "BDCODEMP") + ", " + ConsProcNulo("integer", "BDCODCOL") + ", " +
            ConsProcNulo("varchar(70)", "BDNOMCOL") + ", " + ConsProcNulo("integer", "BDCODCLA") + ", " +
            ConsProcNulo("date", "BDDATAADMCOL") + ", " + ConsProcNulo("varchar(14)", "BDCPFCOL") + ", " +
            ConsProcNulo("varchar(14)", "BDPISCOL") + ", " + ConsProcNulo("integer", "BDTIPOCOL") + ", " +
            ConsProcNulo("date", "BDDATARESCISAO") + ", " + ConsProcNulo("varchar(40)", "BDDESCCLA") + ", " +
            ConsProcNulo("numeric(18,6)", "BDSALBASECOL") + ", " + ConsProcNulo("integer", "BDCODSIT") + ", " +
            ConsProcNulo("integer", "BDCODTFUC") + ", " + ConsProcNulo("varchar(40)", "BDDESCTFUC") + ", " +
            ConsProcNulo("integer", "BDSTATUSQC") + ", " + ConsProcNulo("integer", "BDSTATUS_ES") + ", " +
            ConsProcNulo("integer", "BDINTESOCIAL") + ", " + ConsProcNulo("date", "BDDATAENTRADA") + ", " +
            ConsProcNulo("varchar(200)", "BDNMSOCIAL") + ", " + ConsProcNulo("varchar(3)", "BDGERARNMSOCIAL") + ", " +
            ConsProcNulo("date", "BDNOVADATAADMRT") + ", " + ConsProcNulo("date", "BDNOVADATARESCISAO") + ", " +
            ConsProcNulo("date", "BDNOVOCODPRES") + ", " + ConsProcNulo("integer", "BDCODCENTRO") + ", " +
            ConsProcNulo("integer", "BDCODTPCC") + ", " + ConsProcNulo("varchar(200)", "BDNOMSETOR") +
            " from KRH_EMP_TCOLCON";
    } else {
        // This is the same source ConsProcChamada reads for the procedure's month, so the register
        // row joined below belongs to the competence of the procedure's rows.
        const int wComp = GetRefMicro();
        // The subselect takes the latest register month not after the competence: with rows of
        // 202401, 202403 and 202405 and competence 202404, it picks 202403. The fiscal row must
        // carry that same month. The joins are outer, so a person without these rows stays, with a
        // null social name and 'Não', since a null flag falls to the else.
        s = "select y.BDCODEMP, y.BDCODCOL, y.BDNOMCOL, y.BDCODCLA, y.BDDATAADMCOL, y.BDCPFCOL, y.BDPISCOL, "
            "y.BDTIPOCOL, y.BDDATARESCISAO, y.BDCODPRES, y.BDDESCPRES, y.BDDESCCLA, y.BDSALBASECOL, y.BDCODSIT, "
            "y.BDCODTFUC, y.BDDESCTFUC, y.BDSTATUSQC, y.BDSTATUS_ES, y.BDINTESOCIAL, y.BDDATAENTRADA, "
            "fis.BDNMSOCIAL, case when fis.BDGERARNMSOCIAL = 'TRUE' then 'Sim' else 'Não' end BDGERARNMSOCIAL, "
            "y.BDNOVADATAADMRT, y.BDNOVADATARESCISAO, y.BDNOVOCODPRES, y.BDCODCENTRO, y.BDCODTPCC, " +
            std::string(kConsProcSetor) + " from " + ConsProcChamada(CODEMP, tcfcColaborador) +
            " left outer join KRH_EMP_TCOLCON_CAD cad on (cad.BDCODEMP = y.BDCODEMP and cad.BDCODCOL = y.BDCODCOL and "
            "cad.BDREFCOL = (select max(x.BDREFCOL) from KRH_EMP_TCOLCON_CAD x where x.BDCODEMP = y.BDCODEMP and "
            "x.BDCODCOL = y.BDCODCOL and x.BDREFCOL <= " + IntToStr(wComp) + "))"
            " left outer join KRH_EMP_TCOLCON_FIS fis on (fis.BDCODEMP = y.BDCODEMP and fis.BDCODCOL = y.BDCODCOL and "
            "fis.BDREFCOL = cad.BDREFCOL)" + ConsProcJoinSetor("y");
    }
    // The caller gets exactly the text that is loaded, so it can run the same query again.
    prSql = s;
    CommandText(s, 0);
}

// Same pattern as getConsultaColaboradores, but the caller chooses the worker kind, and the social
// name and its flag are taken from the procedure's own columns. No register or fiscal join is
// therefore needed here.
void TRH_COLCONMGR::getConsultaColCon(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol) {
    std::string s;
    if (CODEMP == 0) {
        s = "select first 0 " + ConsProcNulo("integer", "BDCODEMP") + ", " + ConsProcNulo("integer", "BDCODCOL") + ", " +
            ConsProcNulo("varchar(70)", "BDNOMCOL") + ", " + ConsProcNulo("integer", "BDCODCLA") + ", " +
            ConsProcNulo("date", "BDDATAADMCOL") + ", " + ConsProcNulo("varchar(14)", "BDCPFCOL") + ", " +
            ConsProcNulo("varchar(14)", "BDPISCOL") + ", " + ConsProcNulo("integer", "BDTIPOCOL") + ", " +
            ConsProcNulo("date", "BDDATARESCISAO") + ", " + ConsProcNulo("varchar(40)", "BDDESCCLA") + ", " +
            ConsProcNulo("numeric(18,6)", "BDSALBASECOL") + ", " + ConsProcNulo("integer", "BDCODSIT") + ", " +
            ConsProcNulo("integer", "BDCODPRES") + ", " + ConsProcNulo("varchar(60)", "BDDESCPRES") + ", " +
            ConsProcNulo("integer", "BDCODTFUC") + ", " + ConsProcNulo("varchar(40)", "BDDESCTFUC") + ", " +
            ConsProcNulo("integer", "BDSTATUSQC") + ", " + ConsProcNulo("integer", "BDSTATUSES") + ", " +
            ConsProcNulo("integer", "BDINTESOCIAL") + ", " + ConsProcNulo("date", "BDDATAENTRADA") + ", " +
            ConsProcNulo("date", "BDNOVADATAADMRT") + ", " + ConsProcNulo("date", "BDNOVADATARESCISAO") + ", " +
            ConsProcNulo("integer", "BDNOVOCODPRES") + ", " + ConsProcNulo("integer", "BDCODCENTRO") + ", " +
            ConsProcNulo("integer", "BDCODTPCC") + ", " + ConsProcNulo("varchar(200)", "BDNOMSETOR") +
            " from KRH_EMP_TCOLCON";
    } else {
        s = "select y.BDCODEMP, y.BDCODCOL, y.BDNOMCOL, y.BDCODCLA, y.BDDATAADMCOL, y.BDCPFCOL, y.BDPISCOL, "
            "y.BDTIPOCOL, y.BDDATARESCISAO, y.BDDESCCLA, y.BDSALBASECOL, y.BDCODSIT, y.BDCODPRES, y.BDDESCPRES, "
            "y.BDCODTFUC, y.BDDESCTFUC, y.BDSTATUSQC, y.BDSTATUS_ES, y.BDINTESOCIAL, y.BDDATAENTRADA, y.BDNMSOCIAL, "
            "y.BDGERARNMSOCIAL, y.BDNOVADATAADMRT, y.BDNOVADATARESCISAO, y.BDNOVOCODPRES, y.BDCODCENTRO, "
            "y.BDCODTPCC, " + std::string(kConsProcSetor) + " from " + ConsProcChamada(CODEMP, prTipoCol) +
            ConsProcJoinSetor("y");
    }
    // The file is written before the query runs, so the text is at hand even when the database
    // rejects it.
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("ConsutalColConNovo.sql", s);
    prSql = s;
    CommandText(s, 0);
}

// A shorter grid for eSocial, limited to employees. It carries the registration number BDMATRICULA
// and leaves out salary and sector.
void TRH_COLCONMGR::getConsultaColaboradoresESocial(int CODEMP, std::string& prSql) {
    std::string s;
    if (CODEMP == 0) {
        s = "select first 0 " + ConsProcNulo("integer", "BDCODEMP") + ", " + ConsProcNulo("integer", "BDCODCOL") + ", " +
            ConsProcNulo("varchar(70)", "BDNOMCOL") + ", " + ConsProcNulo("integer", "BDCODCLA") + ", " +
            ConsProcNulo("date", "BDDATAADMCOL") + ", " + ConsProcNulo("varchar(14)", "BDCPFCOL") + ", " +
            ConsProcNulo("date", "BDDATARESCISAO") + ", " + ConsProcNulo("integer", "BDCODPRES") + ", " +
            ConsProcNulo("varchar(40)", "BDDESCPRES") + ", " + ConsProcNulo("varchar(40)", "BDDESCCLA") + ", " +
            ConsProcNulo("integer", "BDCODSIT") + ", " + ConsProcNulo("integer", "BDCODTFUC") + ", " +
            ConsProcNulo("varchar(40)", "BDDESCTFUC") + ", " + ConsProcNulo("integer", "BDINTESOCIAL") + ", " +
            ConsProcNulo("varchar(30)", "BDMATRICULA") + " from KRH_EMP_TCOLCON";
    } else {
        // No sector join is added, so the result has one row for each row the procedure returns.
        s = "select y.BDCODEMP, y.BDCODCOL, y.BDNOMCOL, y.BDCODCLA, y.BDDATAADMCOL, y.BDCPFCOL, y.BDDATARESCISAO, "
            "y.BDCODPRES, y.BDDESCPRES, y.BDDESCCLA, y.BDCODSIT, y.BDCODTFUC, y.BDDESCTFUC, y.BDINTESOCIAL, "
            "y.BDMATRICULA from " + ConsProcChamada(CODEMP, tcfcColaborador);
    }
    prSql = s;
    CommandText(s, 0);
}

// Contributors come from another procedure, which takes the competence, the company and the filter
// but no last-day date. There is no empty shape here: company 0 is passed on to the procedure like
// any other number.
std::string TRH_COLCONMGR::getConsultaContribuintes(int CODEMP) {
    const int wComp = GetRefMicro();
    // The competence is set before the query from the same variable that becomes the procedure's
    // first argument, so both use one month even if the workstation's reference changes later.
    SetCompentencia(wComp);
    // The filter is qualified by COLCONV here, not by COLCON_REF as in ConsProcChamada; the alias
    // has to be the one this procedure expects. The cost centre columns are read from cc, so they
    // are null when the outer join finds no centre.
    const std::string s =
        "select y.BDCODEMP, y.BDCODCOL, y.BDNOMCOL, y.BDDESCCLA, y.BDDATAADMCOL, y.BDDATARESCISAO, y.BDCODPRES, "
        "y.BDDESCPRES, y.BDSTATUSQC, y.BDSTATUS_ES, y.BDSALBASECOL, y.BDPISCOL, y.BDCPFCOL, cc.BDCODCENTRO, "
        "cc.BDCODTPCC, " + std::string(kConsProcSetor) + " from KRH_SP_CONS_CON(" + IntToStr(wComp) + ", " +
        IntToStr(CODEMP) + ", " + ConsProcFiltro(tcfcContribuinte, "COLCONV") + ") y" + ConsProcJoinSetor("y");
    CommandText(s, 0);
    return s;
}

// Lists the companies flagged for the report product that have at least one collaborator. The
// exists test does not multiply a company by its collaborators, and the group by leaves one line
// per code and name.
void TRH_COLCONMGR::SelectEmpresasQEVReport() {
    TSetVariaveisSessaoBanco::SetVariaveisSessaoBanco(WP_CODIGOUSUARIO);
    CommandText("select emp.BDCODEMP as \"Código\", ref.BDNOMEMP as \"Descrição\" from TEMPRESAS emp"
                " join vw_tempresas_ref_join ref on (ref.BDCODEMP = emp.BDCODEMP)"
                " where upper(emp.BDQEVREPORT) = 'TRUE' and exists (select 1 from KRH_EMP_TCOLCON col where "
                "col.BDCODEMP = emp.BDCODEMP)"
                " group by emp.BDCODEMP, ref.BDNOMEMP",
                0);
}

// Lists the active collaborators of the flagged companies. A blank prEmpresas means all those
// companies, not none.
void TRH_COLCONMGR::SelectColaboradoresQEVReport(const std::string& prEmpresas) {
    // The list is checked before the session variables and the competence are touched, so a
    // refused list leaves both as they were.
    const std::string wLista = Trim(prEmpresas).empty() ? std::string() : ConsProcListaEmpresas(prEmpresas);
    TSetVariaveisSessaoBanco::SetVariaveisSessaoBanco(WP_CODIGOUSUARIO);
    SetCompentencia(WP_REFERENCIA);
    // The first and last day of this month form the period given to sp_somente_ativos below.
    const TReferencia_QEV wRef(nullptr, GetRefMicro());
    // The join to sp_somente_ativos is inner, so a person it does not return for the period is
    // left out, as is one of a company without the flag. Register and document joins are outer: a
    // person lacking those rows is still listed, with null name, e-mail or PIS number.
    std::string s = "select col.bdcodemp, emp.bdcodweb, col.bdcodcol, cad.bdnomcol, col.bddatanasccol, "
                    "col.bddataadmcol, doc.bdpiscol, col.bdcpfcol, cad.bdemailcol from KRH_EMP_TCOLCON col"
                    " join sp_somente_ativos(" + QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP)) + ", " +
                    QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) +
                    ") atv on (atv.BDCODEMP = col.BDCODEMP and atv.BDCODCOL = col.BDCODCOL)"
                    " join TEMPRESAS emp on (emp.BDCODEMP = col.BDCODEMP and upper(emp.BDQEVREPORT) = 'TRUE')"
                    " join vw_tempresas_ref_join ref on (ref.BDCODEMP = col.BDCODEMP)"
                    " left outer join VW_KRH_EMP_TCOLCON_CAD cad on (cad.BDCODEMP = col.BDCODEMP and cad.BDCODCOL = "
                    "col.BDCODCOL)"
                    " left outer join VW_KRH_EMP_TCOLCON_DOCREF doc on (doc.BDCODEMP = col.BDCODEMP and doc.BDCODCOL = "
                    "col.BDCODCOL)";
    // The checked list goes in unquoted as numbers: " 1, 2 " gives "in (1, 2)". An empty one adds
    // no condition, since "in ()" would be a syntax error.
    if (!wLista.empty()) s += " where col.bdcodemp in (" + wLista + ")";
    s += " order by col.bdcodemp, col.bdcodcol";
    CommandText(s, 0);
}

}  // namespace ondrel
