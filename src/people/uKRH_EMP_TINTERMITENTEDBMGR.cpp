/*
 * Selects intermittent-work contracts, answers yes/no questions about them and writes the calls of
 * the report procedures. The Select methods open their rows on the manager itself, while the tests
 * run on a separate query object and leave those rows alone. The report methods only return text
 * for the caller to run. Where a period filters contracts, the usual test is overlap: the service
 * starts no later than the period's end and ends no earlier than its start. Acceptance sits in a
 * second table joined by company, employee and contract, and status 2 is the value the
 * accepted-only queries require.
 */
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

#include <memory>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// The text ends at the equals sign, so whoever uses it must append the status first and further
// conditions after it. The inner join already drops contracts with no acceptance row; COALESCE
// covers a row whose status is null.
const char* const kAceitasInterm =
    "select CONT.* from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TINTERMITENTE_ACEI ACEITE on (ACEITE.BDCODEMP = "
    "CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = CONT.BDCODCONTTI) where "
    "COALESCE(ACEITE.BDSTATUSACEITETI, 0) = ";

// First and last day of a competence month as quoted database dates.
std::string PriDiaInterm(int prRef) { return GetDBDataQuoted(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef)); }
std::string UltDiaInterm(int prRef) { return GetDBDataQuoted(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef)); }

// A report's quoted value: the caller's text as one literal, unless it is the word Null.
std::string QuotaRelInterm(const std::string& prValor) { return prValor == "Null" ? prValor : QuotedStr(prValor); }

}  // namespace

// ------------------------------------------------------------------ selectors

std::string TKRH_EMP_TINTERMITENTEMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol,
                                                     TDateTime prDataIni, TDateTime prDataFim, int prCodContrato) {
    // Both bounds are inclusive. For a period of 1 to 31 March, a service from 28 February to 2
    // March is kept, and one starting on 1 April is not. DateOf removes the time of day, so a
    // contract ending on the first day still counts when prDataIni carries an hour.
    std::string sql = kAceitasInterm + std::string("2") + " and CONT.BDDATAINISERVTI <= " +
                      SQLLiteral(Variant(DateOf(prDataFim))) + " and CONT.BDDATAFIMSERVTI >= " +
                      SQLLiteral(Variant(DateOf(prDataIni)));
    // prEmp and prCol are pieces of SQL condition, not codes. The employee condition is looked at
    // only inside the company one, so a blank prEmp also discards prCol.
    if (!Trim(prEmp).empty()) {
        sql += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "CONT.BDCODEMP");
        if (!Trim(prCol).empty()) {
            // Both joined tables have BDCODCOL, so the condition must be tied to CONT. A filter
            // that goes through TEMP_FILTRO_COLCON_REL keeps its original case and just gets the
            // prefix, which means it has to begin with the column name; other filters are
            // upper-cased and have their column qualified by the helper.
            if (UpperCase(prCol).find("TEMP_FILTRO_COLCON_REL") == std::string::npos)
                sql += " and " + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "CONT.BDCODCOL");
            else
                sql += " and CONT." + prCol;
        }
    }
    if (prCodContrato != 0) sql += " and CONT.BDCODCONTTI = " + IntToStr(prCodContrato);
    return sql;
}

void TKRH_EMP_TINTERMITENTEMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol,
                                               TDateTime prDataIni, TDateTime prDataFim, int prCodContrato) {
    CommandText(GetSQLCalculo(prEmp, prCol, prDataIni, prDataFim, prCodContrato), 0);
}

// The month parameter is unnamed and plays no part: the employee's termination-only rows come back
// whatever their dates.
void TKRH_EMP_TINTERMITENTEMGR::Select_Calc_Ind_Rescisao(int prEmp, int prCol, int /*prRef*/) {
    CommandText("select * from KRH_EMP_TINTERMITENTE where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and upper(coalesce(BDAPENASRESCISAO, 'FALSE')) = 'TRUE' ",
                0);
}

void TKRH_EMP_TINTERMITENTEMGR::Select_Consulta(int prEmp, int prCol) {
    // The competence is set before the query opens, so that it is in place when the views joined
    // below are read.
    SetCompentencia(GetRefMicro());
    // The outer joins keep contracts with no city, schedule or acceptance row. The two flags are
    // stored as text: a null counts as FALSE and letter case is ignored, so a contract is hidden
    // only when one of them really says TRUE.
    std::string s =
        "select CONT.*, EMPR.BDNOMEMP, COL.BDNOMCOL, CID.BDNOMCID, UF.BDSIGLAUF, QH.BDDESQHH, ACEITE.BDSTATUSACEITETI "
        "from KRH_EMP_TINTERMITENTE CONT left outer join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = CONT.BDCODEMP) left "
        "outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = CONT.BDCODEMP and COL.BDCODCOL = CONT.BDCODCOL) left "
        "outer join TCIDADE CID on (CID.BDCODCID = CONT.BDCODCID) left outer join TUF UF on (UF.BDCODUF = "
        "CID.BDCODUF) left outer join KRH_BASE_TQH_HORARIO QH on (QH.BDCODQHH = CONT.BDCODQHH) left outer join "
        "KRH_EMP_TINTERMITENTE_ACEI ACEITE on (ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL "
        "and ACEITE.BDCODCONTTI = CONT.BDCODCONTTI) where upper(coalesce(CONT.BDAPENASRESCISAO, 'FALSE')) <> 'TRUE' "
        "and       upper(coalesce(CONT.BDLANCSITUACAO, 'FALSE')) <> 'TRUE' ";
    // An employee code is applied only within a company; with prEmp = 0 the list covers all
    // companies and prCol is ignored.
    if (prEmp != 0) {
        s += " and CONT.BDCODEMP = " + IntToStr(prEmp);
        if (prCol != 0) s += " and CONT.BDCODCOL = " + IntToStr(prCol);
    }
    CommandText(s, 0);
}

void TKRH_EMP_TINTERMITENTEMGR::Select_Edit(int prEmp, int prCol, int prContrato, int prRef) {
    // Unlike in Select_Consulta, company and employee are always compared here, so 0 does not mean
    // all of them.
    std::string s = "select * from KRH_EMP_TINTERMITENTE where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) +
                    " and upper(coalesce(BDAPENASRESCISAO, 'FALSE')) <> 'TRUE' ";
    if (prContrato != 0) s += " and BDCODCONTTI = " + IntToStr(prContrato);
    // With a month given, any service touching it is taken, even one that began earlier or ends
    // later; 0 leaves the dates out.
    if (prRef != 0)
        s += " and BDDATAINISERVTI <= " + UltDiaInterm(prRef) + " and BDDATAFIMSERVTI >= " + PriDiaInterm(prRef);
    CommandText(s, 0);
}

void TKRH_EMP_TINTERMITENTEMGR::Select_LancamentoConvocacao(int prEmp, int prCol, int prRef, bool prComAceite,
                                                            bool prTodosPosteriores) {
    std::string s =
        "select CONT.* from KRH_EMP_TINTERMITENTE CONT left outer join KRH_EMP_TINTERMITENTE_ACEI ACEITE on "
        "(ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = "
        "CONT.BDCODCONTTI) ";
    // The two modes differ at both ends. For March, a service from 28 February to 2 March is found
    // only by the overlap mode, since the other one looks at the start date alone; a service
    // starting on 10 April is found only by the later-ones mode.
    if (prTodosPosteriores)
        s += "where CONT.BDDATAINISERVTI >= " + PriDiaInterm(prRef);
    else
        s += "where CONT.BDDATAINISERVTI <= " + UltDiaInterm(prRef) + " and CONT.BDDATAFIMSERVTI >= " +
             PriDiaInterm(prRef);
    // Without this condition the left join also returns contracts nobody has answered. With it
    // they drop out, because their null status becomes 0, which is not 2.
    if (prComAceite) s += " and COALESCE(ACEITE.BDSTATUSACEITETI, 0) = " + std::string("2") + " ";
    if (prEmp != 0) {
        s += " and CONT.BDCODEMP = " + IntToStr(prEmp);
        if (prCol != 0) s += " and CONT.BDCODCOL = " + IntToStr(prCol);
    }
    CommandText(s, 0);
}

std::string TKRH_EMP_TINTERMITENTEMGR::GetSQLMaxContrato(int prEmp, int prCol) {
    std::string s = " SELECT \n     X.BDCODEMP, X.BDCODCOL, X.BDCODCONTTI, \n     X.BDCODCONTESOCIAL \n"
                    " FROM KRH_EMP_TINTERMITENTE X \n WHERE \n     X.BDCODEMP    = " +
                    IntToStr(prEmp) + " AND \n";
    // The subquery is tied to the employee of the outer row, so leaving this filter out gives the
    // latest contract of each employee in the company, not a single one for the whole company.
    if (prCol > 0) s += "     X.BDCODCOL    = " + IntToStr(prCol) + " AND \n";
    // Codes from 999999 up do not take part in the maximum: with contracts 1, 2 and 999999 the row
    // returned is 2. An employee with only 999999 gets no row, since the maximum is then null and
    // equals nothing.
    s += "     X.BDCODCONTTI = (SELECT \n"
         "                          MAX(Y.BDCODCONTTI) BDCODCONTTI \n"
         "                      FROM KRH_EMP_TINTERMITENTE Y \n"
         "                      WHERE \n"
         "                          Y.BDCODEMP    = X.BDCODEMP AND \n"
         "                          Y.BDCODCOL    = X.BDCODCOL AND \n"
         "                          Y.BDCODCONTTI < 999999    ) ";
    return s;
}

void TKRH_EMP_TINTERMITENTEMGR::Select_MaxContrato(int prEmp, int prCol) {
    CommandText(GetSQLMaxContrato(prEmp, prCol), 0);
}

// ------------------------------------------------------------------ tests

bool TKRH_EMP_TINTERMITENTEMGR::IsIntermitente(int prEmp, int prCol) {
    try {
        TSQLMGRDoPool q;
        // Descending order with first 1 picks the row in force at the current month: with rows for
        // January and June, a run in March reads January's.
        q->CommandText("select first 1 BDCATEGORIACOL, BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS where BDCODEMP = " +
                           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDREFCOL <= " +
                           IntToStr(GetRefMicro()) + " order by BDREFCOL DESC",
                       0);
        // Both categories must match, 4 and 111; an employee with no row up to this month is
        // answered as not intermittent.
        return !q->IsEmpty() && q->FieldByName("BDCATEGORIACOL").AsInteger() == 4 &&
               q->FieldByName("BDCATEGORIAESOCIAL").AsInteger() == 111;
    } catch (const Exception&) {
        // A failed query gives the same answer as a plain no, so callers cannot tell the two
        // apart.
        return false;
    }
}

// Tells whether the calculation may go ahead for the employee in the month. Only employees of
// categories 4 and 111 need an accepted contract; others get true without their contracts being
// read.
bool TKRH_EMP_TINTERMITENTEMGR::GetVerificaCalculoIntermitente(int prEmp, int prCol, int prCodCont, int prRef) {
    try {
        TSQLMGRDoPool q;
        q->CommandText("select BDCATEGORIACOL, BDCATEGORIAESOCIAL from VW_KRHF_EMP_TCOLCON_FGTSGPS where BDCODEMP = " +
                           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol),
                       0);
        // A missing category row is treated like a different category, and the answer is true.
        // This must be settled before q is reused below, because the second command replaces these
        // fields.
        if (q->IsEmpty() || q->FieldByName("BDCATEGORIACOL").AsInteger() != 4 ||
            q->FieldByName("BDCATEGORIAESOCIAL").AsInteger() != 111)
            return true;
        std::string s = kAceitasInterm + std::string("2") + " and CONT.BDDATAINISERVTI <= " + UltDiaInterm(prRef) +
                        " and CONT.BDDATAFIMSERVTI >= " + PriDiaInterm(prRef) + " and CONT.BDCODEMP = " +
                        IntToStr(prEmp) + " and CONT.BDCODCOL = " + IntToStr(prCol);
        // With a contract given, that very contract must be accepted and overlap the month; with
        // 0, any accepted one of the employee will do.
        if (prCodCont != 0) s += " and CONT.BDCODCONTTI = " + IntToStr(prCodCont);
        q->CommandText(s, 0);
        return !q->IsEmpty();
    } catch (const Exception&) {
        // Here a failure answers false, the same as an intermittent employee without an accepted
        // contract, so the calculation is held back.
        return false;
    }
}

bool TKRH_EMP_TINTERMITENTEMGR::GetExisteEventoIntegradoParaContrato(int prEmpresa, int prColaborador,
                                                                    int prContrato) {
    try {
        // Only archive rows of type 45 with status 2 count. The ESCAPE clause has to stay with the
        // pattern, as it is what gives the backslash its meaning: contract 1 gives %\_1, which
        // matches a key ending in "_1" but not one ending in "_11".
        TSQLMGRDoPool q;
        // The key ends with "_" and the number: the "_" is escaped, else LIKE reads it as any
        // character and contract 1 would match keys ending in "11".
        q->CommandText(" SELECT          \n     X.BDCODEMP, \n     X.BDCODCOL, \n     X.BDCHAVE   \n"
                       " FROM KRH_ESOCIAL_TARQUIVO X \n WHERE \n     X.BDCODEMP  = " +
                           IntToStr(prEmpresa) + " AND \n     X.BDCODCOL  = " + IntToStr(prColaborador) +
                           " AND \n     X.BDCODTIPO = 45 AND \n     X.BDSTATUS  = 2 AND \n     X.BDCHAVE LIKE " +
                           QuotedStr("%\\_" + IntToStr(prContrato)) + " ESCAPE '\\'",
                       0);
        return q->RecordCount() > 0;
    } catch (const Exception&) {
        return false;
    }
}

// ------------------------------------------------------------------ report texts

std::string TKRH_EMP_TINTERMITENTEMGR::GetSQLReciboIntermitente(
    const std::string& prCodEmp, const std::string& prCodCol, const std::string& prContrato,
    const std::string& prDataIni, const std::string& prDataFim, bool prVerbasDem, TSituacaoFuncionario prSitCol,
    const std::string& prCodTPCC, const std::string& prCodSinTrab, const std::string& prCodCla,
    const std::string& prCodFuncao, const std::string& prEmissao, const std::string& prOrdem, bool prImprimiCC,
    bool prFolhaComp, const std::string& prDataPgtoInicial, const std::string& prDataPgtoFinal) {
    // 1. The filter period: the dates given, else the host's month.
    auto vazia = [](const std::string& d) { return Trim(d).empty() || Trim(d) == "''"; };
    std::string wIni, wFim;
    // Both dates must be present; if either is blank, or just a pair of quotes, the month replaces
    // both. This period feeds only the situation join: the call below still passes prDataIni and
    // prDataFim as they were received. The quotes are removed because the join helper takes the
    // bare dates.
    if (!vazia(prDataIni) && !vazia(prDataFim)) {
        wIni = StrTran(Trim(prDataIni), "'", "");
        wFim = StrTran(Trim(prDataFim), "'", "");
    } else {
        TReferencia_QEV wRef(nullptr, WP_REFERENCIA);
        // Month first, which is how Firebird reads a date written with slashes.
        wIni = FormatDateTime("MM/DD/YYYY", wRef.GetPriDiaToDate());
        wFim = FormatDateTime("MM/DD/YYYY", wRef.GetUltDiaToDate());
    }
    // 2. The situation join, passed as one literal: its own quotes are doubled by the quoting
    // helper, so the procedure receives it whole (and checks it before running it).
    const std::string wJoin =
        GetJoinFiltroColaboradores(prSitCol, wIni, wFim, "x", "CALC", "BDCODEMP", "BDCODCOL", "");
    // 3. The call.
    return "select * from KRH_SP_REL_RECIBO_INT(" + prCodEmp + ", " + prCodCol + ", " + prContrato + "," +
           prDataIni + ", " + prDataFim + ", " + (prVerbasDem ? "1" : "0") + ", " + QuotedStr(wJoin) + ", " +
           prCodTPCC + ", " + prCodSinTrab + ", " + prCodCla + ", " + prCodFuncao + ", " + prEmissao + ", " +
           prOrdem + ", " + (prImprimiCC ? "1" : "0") + ", " + (prFolhaComp ? "1" : "0") + ", " + prDataPgtoInicial +
           ", " + prDataPgtoFinal + ")";
}

std::string TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitente(
    TComponent* /*prOwner*/, const std::string& prEmpresas, const std::string& prMultEmpresas,
    const std::string& prCodIntermitente, const std::string& prCodMultIntermitente, const std::string& prCodContrato,
    const std::string& prDataInicial, const std::string& prDataFinal, const std::string& /*prTipoCentroCusto*/,
    const std::string& /*prOrdemImpressao*/, bool prVerbasDem) {
    // The dates count as missing only when both are the word Null, and then go in bare as SQL
    // nulls. Otherwise both are quoted, so callers should give the two dates or neither.
    const bool wSemDatas = prDataInicial == "Null" && prDataFinal == "Null";
    const std::string wIni = wSemDatas ? prDataInicial : QuotedStr(prDataInicial);
    const std::string wFim = wSemDatas ? prDataFinal : QuotedStr(prDataFinal);
    const std::string wContrato = prCodContrato.empty() ? "Null" : prCodContrato;
    // prEmpresas, prCodIntermitente and the contract go in unquoted, so each must already be a
    // valid SQL value, such as a number or Null. Arguments are matched by position and must keep
    // the procedure's order.
    return "SELECT * from SP_CONS_CALC_INTERMITENTE(" + prEmpresas + ", " + QuotaRelInterm(prMultEmpresas) + ", " +
           prCodIntermitente + ", " + QuotaRelInterm(prCodMultIntermitente) + ", " + wContrato + ", " + wIni + ", " +
           wFim + ", " + (prVerbasDem ? "1" : "0") + ")" + "\r\n";
}

std::string TKRH_EMP_TINTERMITENTEMGR::GetSQlRelatorioIntermitenteComp(
    TComponent* /*prOwner*/, const std::string& prEmpresas, const std::string& prMultEmpresas,
    const std::string& prCodIntermitente, const std::string& prCodMultIntermitente, const std::string& prCodContrato,
    const std::string& prDataInicial, const std::string& prDataFinal, const std::string& prDataPgtoInicial,
    const std::string& prDataPgtoFinal, const std::string& /*prTipoCentroCusto*/,
    const std::string& /*prOrdemImpressao*/, bool prVerbasDem) {
    // The service and payment periods are judged separately, each as a pair: with no service dates
    // but both payment dates, the call carries Null, Null and then two quoted literals.
    const bool wSemDatas = prDataInicial == "Null" && prDataFinal == "Null";
    const bool wSemPgto = prDataPgtoInicial == "Null" && prDataPgtoFinal == "Null";
    const std::string wContrato = prCodContrato.empty() ? "Null" : prCodContrato;
    return "SELECT * from SP_CONS_CALC_INTERMITENTE_COMP(" + prEmpresas + ", " + QuotaRelInterm(prMultEmpresas) +
           ", " + prCodIntermitente + ", " + QuotaRelInterm(prCodMultIntermitente) + ", " + wContrato + ", " +
           (wSemDatas ? prDataInicial : QuotedStr(prDataInicial)) + ", " +
           (wSemDatas ? prDataFinal : QuotedStr(prDataFinal)) + ", " +
           (wSemPgto ? prDataPgtoInicial : QuotedStr(prDataPgtoInicial)) + ", " +
           (wSemPgto ? prDataPgtoFinal : QuotedStr(prDataPgtoFinal)) + ", " + (prVerbasDem ? "1" : "0") + ")" +
           "\r\n";
}

}  // namespace ondrel
