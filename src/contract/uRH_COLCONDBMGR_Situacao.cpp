// Selections of a company's contracts by their situation in a month (active, admitted in the
// month, on leave, terminated, terminated in the month), in two families: the summary columns of
// KRH_SP_CONS_COL_NOVO at the workstation's month, and every column of the complete employee query
// at a given month; and the data update that health-plan operators receive.
#include <memory>
#include <regex>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// The situation procedures as the selections join them: " join <proc>(args) x on (...)".
std::string SituacaoJoinSitColCon(const std::string& prChamada, const std::string& prAlias) {
    // The inner join is what narrows the selection: a contract without a row in the procedure
    // drops out, and one with two rows there would come out twice. The alias x is fixed, so the
    // query that receives this text must not use x for anything else, and can take only one such
    // join.
    return " join " + prChamada + " x on (x.bdcodemp = " + prAlias + ".bdcodemp and x.bdcodcol = " + prAlias +
           ".bdcodcol)";
}

// The call of a situation procedure for a company, the days already quoted.
std::string SituacaoChamadaSitColCon(const std::string& prProc, int prEmp, const std::string& prPri,
                                     const std::string& prUlt) {
    // The procedures disagree on their arguments, so the name picks the form by exact comparison.
    // For company 5 the terminated procedure gets (last day, 5), the leave procedure gets
    // ('BDCODEMP = 5', null, first day, last day), and the others get (first day, last day, 5).
    const std::string wEmp = IntToStr(prEmp);
    // This form has no place for the first day, so prPri is ignored here.
    if (prProc == "SP_SOMENTE_DEMITIDOS") return prProc + "(" + prUlt + ", " + wEmp + ")";
    // The leave procedure takes the company as a condition text.
    if (prProc == "KRH_SP_DADOS_SITUACAO")
        return prProc + "(" + QuotedStr("BDCODEMP = " + wEmp) + ", null, " + prPri + ", " + prUlt + ")";
    // A name matched by neither test above lands here, so a new procedure with another argument
    // order needs its own branch.
    return prProc + "(" + prPri + ", " + prUlt + ", " + wEmp + ")";
}

}  // namespace

// ------------------------------------------------------------------ plain family

void TRH_COLCONMGR::AbreSituacaoSimples(int prEmp, std::string& prSql, TTipoColFiltroClasse prTipoCol,
                                        const char* prProc, bool prNomeSocial) {
    // Always the workstation's month, whatever month the screen shows.
    const TReferencia_QEV wRef(nullptr, GetRefMicro());
    // Both days are quoted once here and then pasted as they are into the main procedure's call
    // and the situation procedure's call.
    const std::string wPri = QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    const int wMes = wRef.GetParseToInt(YYYYMM);

    // Upper-casing first lets the replacement find the column however the class filter spells it.
    // The qualified name is the one the filter needs inside the procedure that receives it.
    std::string wFiltro = StrTran(UpperCase(TColaborador::SQLConsulta(prTipoCol)), "BDGRUPOCLA", "COLCON_REF.BDGRUPOCLA");
    // An empty filter would leave a hole between two commas in the argument list below, so it
    // becomes the literal null.
    if (wFiltro.empty()) wFiltro = "null";

    // The list ends with a comma and a space because the optional social-name columns, or the
    // fixed ones after them, are appended directly.
    std::string s = "select y.BDCODEMP, y.BDCODCOL, y.BDNOMCOL, y.BDCODCLA, y.BDDATAADMCOL, y.BDCPFCOL, y.BDPISCOL, "
                    "y.BDTIPOCOL, y.BDDATARESCISAO, y.BDDESCCLA, y.BDSALBASECOL, y.BDCODSIT, y.BDCODPRES, "
                    "y.BDDESCPRES, y.BDCODTFUC, y.BDDESCTFUC, y.BDSTATUSQC, y.BDINTESOCIAL, ";
    if (prNomeSocial) s += "y.BDGERARNMSOCIAL, y.BDNMSOCIAL, ";
    // The sector name prefers the customised name. When the outer join finds no custom row, or its
    // name is empty, coalesce yields '' and the cost centre's own name is taken.
    s += "y.BDNOVADATAADMRT, y.BDNOVADATARESCISAO, y.BDNOVOCODPRES, y.BDCODCENTRO, y.BDCODTPCC, case when "
         "coalesce(tom.BDNOMETOM, '') <> '' then tom.BDNOMETOM else cc.BDNOMCTA end BDNOMSETOR";
    // The arguments go by position: month as year and month (202403 for March 2024), company,
    // class filter, last day. The result is aliased y, the alias that the column list and every
    // join below rely on.
    s += " from KRH_SP_CONS_COL_NOVO(" + IntToStr(wMes) + "," + IntToStr(prEmp) + "," + wFiltro + ", " + wUlt + ") y ";
    s += SituacaoJoinSitColCon(SituacaoChamadaSitColCon(prProc, prEmp, wPri, wUlt), "y");
    // Both joins are outer so that a contract without a cost centre, or without a custom name for
    // it, stays in the selection with an empty sector.
    s += " left outer join KRH_BASE_TCUSTOM tom on (tom.BDCODCENTRO = y.BDCODCENTRO and tom.BDCODTPCC = "
         "y.BDCODTPCC) left outer join CENTROS_TPCC cc on (cc.BDCODCENTRO = y.BDCODCENTRO and cc.BDCODTPCC = "
         "y.BDCODTPCC)";
    // The text is handed over before the query opens, so the caller already holds it if the open
    // raises an error.
    prSql = s;
    CommandText(s, 0);
}

// The one selection of this family that asks for the two social-name columns; code that reads them
// cannot be pointed at the other four.
void TRH_COLCONMGR::getSomenteAtivos(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol) {
    AbreSituacaoSimples(CODEMP, prSql, prTipoCol, "SP_SOMENTE_ATIVOS", true);
}

// Uses the common argument form, first day, last day and company, of the workstation's month.
void TRH_COLCONMGR::getSomenteAdmitidosMes(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol) {
    AbreSituacaoSimples(CODEMP, prSql, prTipoCol, "SP_SOMENTE_ADMITIDOS_MES", false);
}

// Goes through the branch that passes the company as a quoted condition instead of a number.
void TRH_COLCONMGR::getSomenteAfastados(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol) {
    AbreSituacaoSimples(CODEMP, prSql, prTipoCol, "KRH_SP_DADOS_SITUACAO", false);
}

// Only the month's last day reaches this procedure; the first day worked out by
// AbreSituacaoSimples is dropped.
void TRH_COLCONMGR::getSomenteDemitidos(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol) {
    AbreSituacaoSimples(CODEMP, prSql, prTipoCol, "SP_SOMENTE_DEMITIDOS", false);
}

// Unlike the plain terminated selection, this one sends both ends of the month.
void TRH_COLCONMGR::getSomenteDemitidosMes(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol) {
    AbreSituacaoSimples(CODEMP, prSql, prTipoCol, "SP_SOMENTE_DEMITIDOS_MES", false);
}

// ------------------------------------------------------------------ complete family

namespace {

// The worker condition of the complete family. A contract stored without a flag is an employee,
// as everywhere else in the contract manager.
std::string CondicaoTipoSitColCon(int prEmp, TTypeCodeRH prTipoCol) {
    // Each return closes with a space because AbreSituacaoCompleta glues ORDER BY straight onto
    // the text. Any code other than tcColCon and tcContribuinte falls into the employee case,
    // where coalesce matters: a null flag compared with <> 1 is unknown, and the row would be
    // lost.
    std::string s = "WHERE COL.BDCODEMP = " + IntToStr(prEmp);
    if (prTipoCol == tcColCon) return s + " ";
    if (prTipoCol == tcContribuinte) return s + " AND COL.BDCONTRCOL = 1 ";
    return s + " AND coalesce(COL.BDCONTRCOL, 0) <> 1 ";
}

}  // namespace

// Builds the query in a fixed order: base select, restricting join, WHERE, ORDER BY. The
// restriction must therefore be a join, and the condition must start with WHERE and end with a
// space. The base select is not given prRef, so the month has to be set through SetCompentencia
// before the query opens.
void TRH_COLCONMGR::AbreSituacaoCompleta(int prEmp, int prRef, std::string& prSql, const std::string& prRestricao,
                                         const std::string& prCondicao) {
    std::string s = GetSQLColabCompleta(prEmp, false, false, false, false, nullptr);
    s += prRestricao + " " + prCondicao + "ORDER BY COL.BDCODEMP, COL.BDCODCOL ";
    prSql = s;
    SetCompentencia(prRef);
    CommandText(s, 0);
}

// Works out activity with its own subquery instead of SP_SOMENTE_ATIVOS: admitted by the month's
// last day, and either not terminated or terminated on or after its first day. For March 2024, an
// admission on the 31st and a termination on the 1st both count as active, while a termination on
// 29 February does not.
void TRH_COLCONMGR::getSomenteAtivosCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol) {
    const TReferencia_QEV wRef(nullptr, prRef);
    const std::string wPri = QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    const std::string wRestricao =
        " join(select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON"
        " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COLCON.BDCODEMP and RESC.BDCODCOL = "
        "COLCON.BDCODCOL) where COLCON.BDCODEMP = " + IntToStr(prEmp) + " and COLCON.BDDATAADMCOL <= " + wUlt +
        " and ((RESC.BDDATARESCISAO is null) or (RESC.BDDATARESCISAO >= " + wPri +
        "))) RESCX on (RESCX.BDCODEMP = COL.BDCODEMP and RESCX.BDCODCOL = COL.BDCODCOL)";
    AbreSituacaoCompleta(prEmp, prRef, prSql, wRestricao, CondicaoTipoSitColCon(prEmp, prTipoCol));
}

namespace {

// Same procedure calls as the plain family, but for the month the caller gives and joined to COL,
// the contract's alias in the complete query.
std::string RestricaoProcSitColCon(const std::string& prProc, int prEmp, int prRef) {
    TReferencia_QEV wRef(nullptr, prRef);
    return SituacaoJoinSitColCon(SituacaoChamadaSitColCon(prProc, prEmp, QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP)),
                                                          QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP))),
                                 "COL");
}

}  // namespace

// prRef is used twice, for the days sent to the procedure and for the month set on the manager,
// and both must name the same month.
void TRH_COLCONMGR::getSomenteAdmitidosMesCompleta(int prEmp, int prRef, std::string& prSql,
                                                   TTypeCodeRH prTipoCol) {
    AbreSituacaoCompleta(prEmp, prRef, prSql, RestricaoProcSitColCon("SP_SOMENTE_ADMITIDOS_MES", prEmp, prRef),
                         CondicaoTipoSitColCon(prEmp, prTipoCol));
}

// The worker type is filtered by the WHERE text, since the leave procedure receives only company
// and days.
void TRH_COLCONMGR::getSomenteAfastadosCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol) {
    AbreSituacaoCompleta(prEmp, prRef, prSql, RestricaoProcSitColCon("KRH_SP_DADOS_SITUACAO", prEmp, prRef),
                         CondicaoTipoSitColCon(prEmp, prTipoCol));
}

// prRef matters here only through its last day, as the procedure takes no first day.
void TRH_COLCONMGR::getSomenteDemitidosCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol) {
    AbreSituacaoCompleta(prEmp, prRef, prSql, RestricaoProcSitColCon("SP_SOMENTE_DEMITIDOS", prEmp, prRef),
                         CondicaoTipoSitColCon(prEmp, prTipoCol));
}

// Takes both days of prRef, so the procedure receives the whole month as its range.
void TRH_COLCONMGR::getSomenteDemitidosMesCompleta(int prEmp, int prRef, std::string& prSql,
                                                   TTypeCodeRH prTipoCol) {
    AbreSituacaoCompleta(prEmp, prRef, prSql, RestricaoProcSitColCon("SP_SOMENTE_DEMITIDOS_MES", prEmp, prRef),
                         CondicaoTipoSitColCon(prEmp, prTipoCol));
}

// Employees of class group 5 only. It asks SP_SOMENTE_ATIVOS, not the subquery of
// getSomenteAtivosCompleta, and its condition needs the alias CLA to be present in the complete
// query.
void TRH_COLCONMGR::getSomenteAtivosCompletaEst(int prEmp, int prRef, std::string& prSql) {
    AbreSituacaoCompleta(prEmp, prRef, prSql, RestricaoProcSitColCon("SP_SOMENTE_ATIVOS", prEmp, prRef),
                         "WHERE COL.BDCODEMP = " + IntToStr(prEmp) +
                             " AND coalesce(COL.BDCONTRCOL, 0) <> 1 and CLA.BDGRUPOCLA = 5 ");
}

// ------------------------------------------------------------------ health-plan data update

void TRH_COLCONMGR::GetColabAtualizaDadosConvenio(const std::string& prEmpresa, const std::string& prColaborador,
                                                  int prReferencia) {
    const TReferencia_QEV wRef(nullptr, prReferencia);
    const std::string wPri = QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP));

    // The activity procedure takes one company code: the condition's own when it names exactly one
    // company; otherwise every company (null), the condition below then restricting. Nothing of
    // the condition's text reaches the procedure.
    std::string wEmpArg = "null";
    // "BDCODEMP = 12" gives 12, while "BDCODEMP in (1, 2)" does not match and leaves null. Nine
    // digits at most keep the number within a 32-bit integer, so StrToInt cannot overflow.
    static const std::regex kUmaEmpresa(R"(^\s*BDCODEMP\s*=\s*(\d{1,9})\s*$)", std::regex::icase);
    std::smatch m;
    if (std::regex_match(prEmpresa, m, kUmaEmpresa)) wEmpArg = IntToStr(StrToInt(m[1].str()));

    std::string wCond;
    // Several joined tables carry BDCODEMP, so the bare name would be ambiguous and is tied to the
    // contract's alias.
    if (!Trim(prEmpresa).empty()) wCond = " where " + AnsiReplaceStrEmpresa(prEmpresa, "BDCODEMP", "COL.BDCODEMP");
    // The employee condition opens the WHERE when there is no company condition and extends it
    // otherwise. With both empty, wCond stays empty and only the joins restrict the rows.
    if (!Trim(prColaborador).empty())
        wCond += (wCond.empty() ? " where " : " and ") +
                 QualificaCampoExterno(prColaborador, "BDCODCOL", "COL.BDCODCOL");

    SetCompentencia(prReferencia);
    // The leave conditions sit in the ON clause, so a contract without a matching leave stays,
    // with a null situation. A leave must cover the whole month: one from the 10th to the 20th
    // does not show. The ref join comes before colcalc because it supplies the month that picks
    // the calculation row.
    const std::string s =
        "select col.bdcodemp, col.bdcodcol, colcad.bdnomcol, col.bdcpfcol, colcad.bdcepcol, colcad.bdlogrcol, "
        "colcad.bdendcol, colcad.bdnumcol, colcad.bdcomplcol, colcad.bdbaicol, cid.bdnomcid, uf.bdsiglauf, "
        "colcad.bddddcol, colcad.bdfonecol, colcad.bddddcelcol, colcad.bdcelcol, col.bddatanasccol, "
        "colcad.bdemailcol, col.bdemail2col, sit.bdcodsit, calcdia.bdsalbasecol, colcalc.bdhorasmensaiscol, "
        "colcalc.bdtipocol from KRH_EMP_TCOLCON col"
        " join VW_KRH_EMP_TCOLCON_CAD colcad on (colcad.bdcodemp = col.bdcodemp and colcad.bdcodcol = col.bdcodcol)"
        " join SP_SOMENTE_ATIVOS(" + wPri + ", " + wUlt + "," + wEmpArg +
        ") soma on (soma.bdcodemp = col.bdcodemp and soma.bdcodcol = col.bdcodcol)"
        " left outer join TCIDADE cid on (cid.bdcodcid = colcad.bdcodcid)"
        " left outer join TUF uf on (uf.bdcoduf = cid.bdcoduf)"
        " left outer join KRH_EMP_TSITCOL sit on (sit.bdcodemp = col.bdcodemp and sit.bdcodcol = col.bdcodcol and "
        "sit.bddatainisit <= " + wPri + " and (sit.bddatafimsit >= " + wUlt +
        " or sit.bddatafimsit is null) and sit.bdcodsit <> 71) "
        " left outer join VW_TCOLCON_DIA_ATUAL dia on (dia.bdcodemp = col.bdcodemp and dia.bdcodcol = col.bdcodcol)"
        " left outer join VW_TCOLCON_REF_ATUAL ref on (ref.bdcodemp = col.bdcodemp and ref.bdcodcol = col.bdcodcol)"
        // The salary in force on the month's last day.
        " left outer join KRH_EMP_TCOLCON_CALCDIA calcdia on (calcdia.bdcodemp = col.bdcodemp and calcdia.bdcodcol = "
        "col.bdcodcol and " +
        TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("calcdia", "col.bdcodemp", "col.bdcodcol", wUlt) + ")"
        " left outer join KRHF_EMP_TCOL_CALC colcalc on (colcalc.bdcodemp = col.bdcodemp and colcalc.bdcodcol = "
        "col.bdcodcol and colcalc.bdrefcol = ref.bdrefcol)" +
        wCond + " order by col.bdcodemp, col.bdcodcol ";
    CommandText(s, 0);
}

}  // namespace ondrel
