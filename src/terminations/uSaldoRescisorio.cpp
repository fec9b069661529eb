/*
 * Reads FGTS figures from the database's ledger procedures: one balance for one employee, or a
 * statement for a filtered set of employees. The balance takes two steps: a helper query finds the
 * employer's FPAS, and its answer decides the month and the restriction put into the ledger query.
 * For the statement, a static function only composes the SQL text, and the select method opens it.
 * Both paths load their rows into this same object, so a caller must finish reading one result
 * before asking for the other.
 */
#include "terminations/uSaldoRescisorio.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {

// The domestic employer's FPAS, and the last month whose FGTS the ledger keeps for it.
constexpr int kSaldoRescFPASDomestico = 868;
// Months are compared as yyyymm integers, which sort in date order: 201510 is after this limit,
// 201509 and 201412 are not.
constexpr int kSaldoRescRefLimiteDomestico = 201509;

// A procedure argument: the quoted text, or the word null when empty.
std::string SaldoRescArgumento(const std::string& prTexto) {
    // Blank is judged on the trimmed text, but a text that passes is quoted with its own spaces.
    // "" and "  " both give null; BDCODEMP = 1 gives 'BDCODEMP = 1', a string literal for the
    // procedure.
    return Trim(prTexto).empty() ? std::string("null") : QuotedStr(prTexto);
}

}  // namespace

TSaldoRescisorio* TSaldoRescisorio::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TSaldoRescisorio>(prOwner, familia_rh::ModuloEmpresa(prCad), "tbSaldoRescisorio",
                                                 "KRH_EMP_TRESCISAO", tpTable);
}

Currency TSaldoRescisorio::GetSaldoRescisorio(int prEmpresa, int prColaborador, int prReferencia) {
    // The helper query is created on the first call and kept for later ones. It is separate from
    // this object, whose own result set is reserved for the balance.
    if (!FSQL) FSQL = TDAOFactory::Create<TSQLMGR>(this, DataModuleName());
    // Descending order with "first 1" picks the latest parameters not after the month asked for.
    // The company's own FPAS wins, and the one of its third-party code serves only when that is
    // null.
    FSQL->CommandText("select first 1 emp.BDREFEMP, coalesce(emp.BDCODFPAS, fpas.BDCODFPAS) BDCODFPAS from "
                      "KRHF_BASE_TEMPGPS emp left outer join KRH_BASE_TFPAS_TERCEIROS fpas on (fpas.BDCODFPASTERC = "
                      "emp.BDCODFPASTERC) where emp.BDCODEMP = " +
                          IntToStr(prEmpresa) + " and emp.BDREFEMP <= " + IntToStr(prReferencia) +
                          " order by emp.BDREFEMP desc",
                      0);
    int wRef = prReferencia;
    std::string wRestricao;
    // IsEmpty comes first so that no field is read from an empty result. A company with no
    // parameters up to the month is handled as a non-domestic one.
    if (!FSQL->IsEmpty() && FSQL->FN("BDCODFPAS").AsInteger() == kSaldoRescFPASDomestico &&
        prReferencia > kSaldoRescRefLimiteDomestico) {
        // Both the procedure's month and the row filter are capped. For 201612 the procedure gets
        // 201509 and rows after 201509 are left out; for 201509 or earlier nothing changes.
        wRef = kSaldoRescRefLimiteDomestico;
        wRestricao = " where BDREF <= " + IntToStr(kSaldoRescRefLimiteDomestico) + " ";
    }
    // The company and employee conditions travel as quoted text, written against the alias TEMP.
    // The procedure returns rows by month, so the descending order makes the first one the latest
    // balance.
    CommandText("select first 1 BDSALDOFGTS from KRHF_SP_FICHAFGTS2(" +
                    QuotedStr("TEMP.BDCODEMP = " + IntToStr(prEmpresa)) + ", " +
                    QuotedStr("TEMP.BDCODCOL = " + IntToStr(prColaborador)) + ", " + IntToStr(wRef) + ")" +
                    wRestricao + " order by BDREF desc",
                0);
    if (IsEmpty()) return Currency();
    return FN("BDSALDOFGTS").AsCurrency();
}

std::string TSaldoRescisorio::GetSQLExtratoFGTS(int prOrdem, const std::string& prCodEmp,
                                                const std::string& prCodCol, int prReferencia,
                                                const std::string& prCC, const std::string& prClasse,
                                                const std::string& prSind, const std::string& prFuc,
                                                TSituacaoFuncionario prSitCol) {
    // The clauses must come out in SQL order, so joins are appended to wSQL as they arise while
    // conditions gather in wWhere, which is added only after the last join.
    std::string wSQL =
        "select col.bdcodemp, col.bdcodcol, colcad.bdnomcol, col.bddataadmcol, fgts.bddataopcaofgtscol, "
        "docref.bdpiscol, docref.bdctpscol, docref.bdseriectpscol, resc.bddatarescisao, ext.bddata, "
        "ext.bdmovimentacao, ext.bdvalor, ext.bdacumulado, emp.bdnomemp, empx.bdcnpjemp, emprh.BDIDENTEMP, "
        "uf.bdsiglauf, ext.BDSALDOTOT BDSALDO, ext.BDJAMTOT BDVALORJAM, ext.BDDEPOSITADOTOT BDVALORDEPOSITO from "
        "KRHF_SP_EXTRATO_FGTS(" +
        SaldoRescArgumento(prCodEmp) + ", " + SaldoRescArgumento(prCodCol) + ", " + IntToStr(prReferencia) + ", " +
        SaldoRescArgumento(prCC) + ") ext";
    // This inner join drops employees who are not in the wanted situation between the first and
    // last day of the month. For tcTodosFuncionarios it is left out and nobody is filtered.
    if (prSitCol != tcTodosFuncionarios) {
        TReferencia_QEV wRef(nullptr, prReferencia);
        wSQL += " join" +
                GetFiltroColaboradores(prSitCol, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wRef.GetUltDiaToStr(MMDDYYYY_SEP)) +
                "FILTRO on (FILTRO.BDCODEMP = ext.BDCODEMP and FILTRO.BDCODCOL = ext.BDCODCOL)";
    }
    // Only the contract table is required. The others are outer joins, so an employee with no
    // documents, FGTS option or termination keeps the statement lines, with nulls in those
    // columns.
    wSQL +=
        " join KRH_EMP_TCOLCON col on (col.BDCODEMP = ext.BDCODEMP and col.BDCODCOL = ext.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOLCON_CAD colcad on (colcad.BDCODEMP = col.BDCODEMP and colcad.BDCODCOL = "
        "col.BDCODCOL)"
        " left outer join VW_KRH_EMP_TCOLCON_DOCREF docref on (docref.BDCODEMP = col.BDCODEMP and docref.BDCODCOL = "
        "col.BDCODCOL)"
        " left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS fgts on (fgts.BDCODEMP = col.BDCODEMP and fgts.BDCODCOL = "
        "col.BDCODCOL)"
        " left outer join VW_TEMPRESAS_REF emp on (emp.BDCODEMP = col.BDCODEMP)"
        " left outer join VW_KRHF_BASE_TEMPSEFIP emprh on (emprh.BDCODEMP = col.BDCODEMP)"
        " left outer join tempresas empx on (empx.BDCODEMP = col.BDCODEMP)"
        " left outer join tuf uf on (uf.BDCODUF = emprh.bdcoduf)"
        " left outer join krh_emp_trescisao resc on (resc.BDCODEMP = col.BDCODEMP and resc.BDCODCOL = col.BDCODCOL)";
    std::string wWhere;
    // The first condition opens the clause and later ones extend it: a class and a union filter
    // give " where A and B", and no filter leaves wWhere empty.
    auto wCondicao = [&wWhere](const std::string& prCondicao) {
        wWhere += (wWhere.empty() ? " where " : " and ") + prCondicao;
    };
    if (!Trim(prClasse).empty()) {
        wSQL += " left outer join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on (COLCONVINC.BDCODEMP = col.BDCODEMP and "
                "COLCONVINC.BDCODCOL = col.BDCODCOL)";
        // Upper-casing lets the replacement find the column however the caller wrote it, and also
        // changes any text literal in the condition. "bdcodcla = 3" becomes "COLCONVINC.BDCODCLA =
        // 3", bound to the view joined just above; the union and function filters work alike.
        wCondicao(StringReplace(UpperCase(prClasse), "BDCODCLA", "COLCONVINC.BDCODCLA", rfReplaceAll));
    }
    if (!Trim(prSind).empty()) {
        wSQL += " left outer join VW_KRH_EMP_TCOL_VINC COLVINC on (COLVINC.BDCODEMP = col.BDCODEMP and "
                "COLVINC.BDCODCOL = col.BDCODCOL)";
        wCondicao(StringReplace(UpperCase(prSind), "BDCODSINTRAB", "COLVINC.BDCODSINTRAB", rfReplaceAll));
    }
    if (!Trim(prFuc).empty()) {
        wSQL += " left outer join VW_KRH_EMP_TCOL_VINCDIA COLVINCDIA on (COLVINCDIA.BDCODEMP = col.BDCODEMP and "
                "COLVINCDIA.BDCODCOL = col.BDCODCOL)";
        wCondicao(StringReplace(UpperCase(prFuc), "BDCODTFUC", "COLVINCDIA.BDCODTFUC", rfReplaceAll));
    }
    wSQL += wWhere;
    // The employee code after the name keeps namesakes apart, and the date comes last in both
    // orders so that each employee's lines stay together and chronological.
    wSQL += prOrdem != 0 ? " order by emp.bdnomemp, col.bdcodemp, colcad.bdnomcol, col.bdcodcol, ext.bddata"
                         : " order by col.bdcodemp, col.bdcodcol, ext.bddata";
    return wSQL;
}

void TSaldoRescisorio::SelectExtratoFGTS(int prOrdem, const std::string& prCodEmp, const std::string& prCodCol,
                                         int prReferencia, const std::string& prCC, const std::string& prClasse,
                                         const std::string& prSind, const std::string& prFuc,
                                         TSituacaoFuncionario prSitCol) {
    const std::string wSQL =
        GetSQLExtratoFGTS(prOrdem, prCodEmp, prCodCol, prReferencia, prCC, prClasse, prSind, prFuc, prSitCol);
    // Saved before the query is opened, so the text is there to inspect even when the database
    // rejects it.
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("RelExtratoFGTS.sql", wSQL);
    SetCompentencia(prReferencia);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
