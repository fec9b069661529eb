/*
 * Builds and opens the statements that list people by CPF and name for a set of companies and a
 * period. The Obj selectors turn screen edits into a company condition and two dates, and the
 * plain selectors set the session's month and open the text. That text unions employees with
 * autonomous workers and, when the manager belongs to certain document edits, adds income-tax
 * sources. An outer grouping then leaves one row per CPF. An empty condition, CPF or date means no
 * filter, and each part relies on the company table being aliased EMP.
 */
#include "people/uRH_COLCON_CADDBMGR.h"

#include <vector>

#include "core/uControlesRH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// The conditions given, the first after " where ", the others after " and ".
std::string Where(const std::vector<std::string>& prCondicoes) {
    // Empty conditions are skipped, so callers can list optional filters without testing them:
    // {"", "(A)", "(B)"} gives " where (A) and (B)", and a list of empty texts gives no where
    // clause.
    std::string r;
    for (const std::string& c : prCondicoes)
        if (!c.empty()) r += (r.empty() ? " where " : " and ") + c;
    return r;
}

std::string Data(TDateTime prData) { return TDateTime_QEV::GetDBDataQuoted(prData); }
std::string Mes(TDateTime prData) { return IntToStr(TDateTime_QEV::GetAnoMes(prData)); }
// A date whose value is zero stands for "not given" throughout this unit, and the filter that
// depends on it is left out.
bool Dada(TDateTime prData) { return prData.Val != 0; }

// The registration month a contract's name comes from: the latest not after the session's month,
// else the earliest.
const char* const kCadRefMax =
    "left outer join (select X.BDCODEMP, X.BDCODCOL, coalesce((select max(D1.BDREFCOL) from KRH_EMP_TCOLCON_CAD D1 "
    "where D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL and cast(D1.BDREFCOL as varchar(6)) <= "
    "(select trim(rdb$get_context('USER_SESSION', 'W_ANOMES')) from RDB$DATABASE)), (select min(D1.BDREFCOL) "
    "from KRH_EMP_TCOLCON_CAD D1 where D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL)) as BDREFCOL "
    "from KRH_EMP_TCOLCON X) CAD_REF_MAX on (CAD_REF_MAX.BDCODEMP = COL.BDCODEMP) and "
    "(CAD_REF_MAX.BDCODCOL = COL.BDCODCOL) ";

// Employees and contributors, named by their social name where the company allows it.
std::string ParteColaboradores(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                               const std::string& prCPF) {
    // The joins on termination, social name and company parameters are outer, so a contract
    // without those rows still appears under its registration name. The join on the registration
    // itself is inner: a contract with no registration row gets a null month from the subquery and
    // drops out.
    std::string sql =
        "select COL.BDCPFCOL, case when (FIS.BDNMSOCIAL <> '' and PAR.BDUSANOMESOCIAL = 'TRUE') then "
        "FIS.BDNMSOCIAL else CAD.BDNOMCOL end BDNOMCOL "
        "from KRH_EMP_TCOLCON COL "
        "inner join TEMPRESAS EMP on (COL.BDCODEMP = EMP.BDCODEMP) "
        "left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP) and "
        "(RESC.BDCODCOL = COL.BDCODCOL) ";
    // With registrations at 202301 and 202305, session month 202304 picks 202301; session month
    // 202212 has nothing before it and falls back to 202301 as the earliest. The months are
    // compared as text, which orders six-digit year-months correctly.
    sql += kCadRefMax;
    // The social name and the company parameters are read at the latest month not after the chosen
    // registration month, not after the session's month. They have no fallback to an earliest row:
    // if none is old enough, the case expression takes the registration name.
    sql +=
        "join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = CAD_REF_MAX.BDCODEMP and CAD.BDCODCOL = "
        "CAD_REF_MAX.BDCODCOL and CAD.BDREFCOL = CAD_REF_MAX.BDREFCOL) "
        "left join KRH_EMP_TCOLCON_FIS FIS on (FIS.BDCODEMP = CAD.BDCODEMP and FIS.BDCODCOL = CAD.BDCODCOL and "
        "FIS.BDREFCOL = (select max(BDREFCOL) from KRH_EMP_TCOLCON_FIS where BDCODEMP = CAD.BDCODEMP and "
        "BDCODCOL = CAD.BDCODCOL and BDREFCOL <= CAD_REF_MAX.BDREFCOL)) "
        "left join KRHF_BASE_TEMPPAR PAR on (PAR.BDCODEMP = CAD.BDCODEMP and PAR.BDREFEMP = (select max(BDREFEMP) "
        "from KRHF_BASE_TEMPPAR where BDCODEMP = CAD.BDCODEMP and BDREFEMP <= CAD_REF_MAX.BDREFCOL))";

    std::vector<std::string> conds;
    if (!prCPF.empty()) conds.push_back("(COL.BDCPFCOL = " + QuotedStr(prCPF) + ")");
    conds.push_back(prCodEmp);
    // Only the end of the period limits admission: somebody hired within the period counts,
    // somebody hired after it does not.
    if (Dada(prDataFim)) conds.push_back("(COL.BDDATAADMCOL <= " + Data(prDataFim) + ")");
    if (Dada(prDataIni)) {
        // Paid in an extra payroll whose income tax falls in the period: listed even when
        // terminated before it. Without an end the period is open.
        const std::string r1 = Mes(prDataIni), r2 = Dada(prDataFim) ? Mes(prDataFim) : std::string("999999");
        // Each table here must have BDCODEMP, BDCODCOL and BDREFIRRFESOCIAL, because the same
        // exists clause is built for all of them.
        static const char* const kFolhas[] = {"KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TFOLHACOMPINT", "KRHF_EMP_TFOLTOMCOMP",
                                              "KRHF_EMP_TFOLTOMCOMPINT", "KRHF_EMP_TFOLHAAVULSA"};
        // The parentheses are closed one step late. Each further table first closes the exists
        // before it with ") OR ", and the final "))" closes the last exists and the whole group,
        // giving "(exists(...) OR exists(...))".
        std::string extra;
        for (const char* t : kFolhas)
            extra += std::string(extra.empty() ? "(" : ") OR ") + "exists(select fc.bdcodemp from " + t +
                     " fc where fc.BDCODEMP = COL.BDCODEMP and fc.BDCODCOL = COL.BDCODCOL and "
                     "fc.BDREFIRRFESOCIAL between " + r1 + " and " + r2;
        extra += "))";
        // The payment date of the termination counts before the termination date itself. A
        // contract ended on 28 February and paid on 5 March is still listed for a period starting
        // on 1 March. A contract without a termination row passes through the null test.
        conds.push_back("(((RESC.BDDATARESCISAO is null) or (COALESCE(RESC.BDDATAPAGRESCISAO,RESC.BDDATARESCISAO) >= " +
                        Data(prDataIni) + ")) or " + extra + ")");
    }
    return sql + Where(conds);
}

// Autonomous workers paid in the period; one registered under a company number (a CGC with a
// slash) is listed under the individual's CPF.
std::string ParteAutonomos(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                           const std::string& prCPF) {
    // The calculation rows drive this query, so a worker with three services in the period comes
    // out three times; the grouping in GetSQL_CPF_Ativo reduces them to one. The name follows the
    // same rule as for employees: latest reference up to the session's month, else the earliest.
    // The output columns must match those of ParteColaboradores in number and order for the union.
    std::string sql =
        "select case"
        "   when (position('/' in TER.BDCGCTER) > 0) then cast(RH.BDCPFMEITER as varchar(14)) "
        "   else cast(TER.BDCGCTER as varchar(14)) end BDCPFCOL, TER_REF.BDNOMETER BDNOMCOL "
        "from KRHF_BASE_CALC_TERC CALC "
        "inner join TEMPRESAS EMP on (EMP.BDCODEMP = CALC.BDCODEMP) "
        "inner join TTERCEIRO TER on (TER.BDCODTER = CALC.BDCODTER) "
        "left outer join (select T.BDCODTER, coalesce((select max(TR.BDREFEMP) from TTERCEIRO_REF TR where "
        "TR.BDCODTER = T.BDCODTER and cast(TR.BDREFEMP as varchar(6)) <= (select trim(rdb$get_context("
        "'USER_SESSION', 'W_ANOMES')) from RDB$DATABASE)), (select min(TR.BDREFEMP) from TTERCEIRO_REF TR where "
        "TR.BDCODTER = T.BDCODTER)) as BDREFEMP from TTERCEIRO T) TER_REF_MAX on (TER_REF_MAX.BDCODTER = "
        "TER.BDCODTER) "
        "left outer join TTERCEIRO_REF TER_REF on (TER_REF.BDCODTER = TER_REF_MAX.BDCODTER and TER_REF.BDREFEMP = "
        "TER_REF_MAX.BDREFEMP) "
        "left outer join TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER)";
    std::vector<std::string> conds;
    // The CPF shown can come from either column, so the filter tests both.
    if (!prCPF.empty())
        conds.push_back("((RH.BDCPFMEITER = " + QuotedStr(prCPF) + ") OR (TER.BDCGCTER = " + QuotedStr(prCPF) + "))");
    conds.push_back(prCodEmp);
    // Either the service date or the income-tax month is enough. For 10 to 20 March 2024 a service
    // on the 12th qualifies by date, and one of February qualifies if its income-tax month is
    // 202403. With one date missing, the same pair of tests is open on that side.
    if (Dada(prDataIni) && Dada(prDataFim))
        conds.push_back("((CALC.BDDATASERV between " + Data(prDataIni) + " and " + Data(prDataFim) + ") or " +
                        " (CALC.BDREFIRRFESOCIAL between " + Mes(prDataIni) + " and " + Mes(prDataFim) + "))");
    else if (Dada(prDataIni))
        conds.push_back("((CALC.BDDATASERV >= " + Data(prDataIni) + ") OR (CALC.BDREFIRRFESOCIAL >= " + Mes(prDataIni) +
                        "))");
    else if (Dada(prDataFim))
        conds.push_back("((CALC.BDDATASERV <= " + Data(prDataFim) + ") OR (CALC.BDREFIRRFESOCIAL <= " + Mes(prDataFim) +
                        "))");
    return sql + Where(conds);
}

// The people of the yearly income-tax table of the start date's year. The table is aliased as the
// companies are elsewhere but has no head office of its own: a head-office condition reads the
// company's.
std::string UniaoAnoCPF(const std::string& prCodEmp, TDateTime prDataIni, const std::string& prCPF) {
    // The search text is the qualified name exactly as CondEmpresaCPF writes it, so the condition
    // must have gone through that function first. "EMP.BDCODMATRIZ = 5" then compares 5 with the
    // head office looked up in TEMPRESAS.
    const std::string emp = StrTran(prCodEmp, "EMP.BDCODMATRIZ",
                                    "(select T.BDCODMATRIZ from TEMPRESAS T where T.BDCODEMP = EMP.BDCODEMP)");
    // The text begins with its own "Union All" and must follow a complete two-column select. Only
    // the year of the start date filters it; without a start date all years come in.
    return "  Union All  Select BDCPFCOL, BDNOMCOL FROM KRH_EMP_TCOLCON_ANO_CPF EMP " +
           Where({emp, prCPF.empty() ? "" : " (EMP.BDCPFCOL = " + QuotedStr(prCPF) + ") ",
                  Dada(prDataIni) ? " EMP.BDANOFUNC = " + IntToStr(YearOf(prDataIni)) : ""});
}

// Income-statement people: the yearly table, labour claims and extra payrolls of the period.
std::string UnioesDIRF(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                       const std::string& prCPF) {
    // Month filters on claims and payrolls need both dates. The yearly table and the termination
    // test below use the start date alone.
    const bool periodo = Dada(prDataIni) && Dada(prDataFim);
    // Here the yearly table is LAN and the real company table is joined as EMP, so the company
    // condition works unchanged, head office included.
    std::string sql = " Union All Select BDCPFCOL, BDNOMCOL FROM KRH_EMP_TCOLCON_ANO_CPF LAN "
                      " INNER JOIN TEMPRESAS EMP ON (EMP.bdcodemp = LAN.bdcodemp) " +
                      Where({prCodEmp, prCPF.empty() ? "" : " (LAN.BDCPFCOL = " + QuotedStr(prCPF) + ") ",
                             Dada(prDataIni) ? " LAN.BDANOFUNC = " + IntToStr(YearOf(prDataIni)) : ""});

    // Labour claims: people who were no employee, or whose contract ended before the period.
    sql += " Union All Select REC.BDCPFCOL, max(REC.BDNOMCOL)  FROM krh_emp_treclamatoria REC "
           " INNER JOIN TEMPRESAS EMP ON (EMP.bdcodemp = REC.bdcodemp) "
           " JOIN KRH_TENCARGOS_RT EN ON (EN.BDCODEMP = REC.BDCODEMP AND EN.BDCHAVE = REC.BDCODRT) "
           " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = REC.BDCODEMP) and "
           "(RESC.BDCODCOL = REC.BDCODCOL) "
           " WHERE ((REC.bdcodcol IS NULL) ";
    // Without a start date there is no "before the period", and only claimants without an employee
    // code remain.
    if (Dada(prDataIni))
        sql += " OR (resc.bddatarescisao < " + QuotedStr(FormataData(prDataIni, YYYYMMDD_SEP)) + ")";
    // Closes the group of alternatives, so that the company, CPF and month conditions added next
    // apply to both of them and not just to the last.
    sql += ")";
    if (!prCodEmp.empty()) sql += " AND " + prCodEmp;
    if (!prCPF.empty()) sql += " AND (REC.BDCPFCOL = " + QuotedStr(prCPF) + ") ";
    if (periodo) sql += " AND EN.BDREFPGTO between " + Mes(prDataIni) + " and " + Mes(prDataFim);
    // One claimant may have several claims or charges. Grouping by CPF returns a single row and is
    // what the max over the name above requires.
    sql += " group by REC.BDCPFCOL ";

    // Extra payrolls of the period (separate payrolls only of the kind 7 of the calculation plan).
    struct Folha {
        const char* Tabela;
        const char* Alias;
        const char* Junta;
    };
    // Junta is an extra join placed before the where clause; only the separate payrolls need one,
    // to reach their calculation type.
    static const Folha kFolhas[] = {
        {"KRHF_EMP_TFOLHACOMP", "C", ""},
        {"KRHF_EMP_TFOLHACOMPINT", "CI", ""},
        {"KRHF_EMP_TFOLTOMCOMP", "CT", ""},
        {"KRHF_EMP_TFOLTOMCOMPINT", "CTI", ""},
        {"KRHF_EMP_TFOLHAAVULSA", "FA", " join KRH_BASE_TTIPOCALCAVUL TCA on (TCA.BDCODTCA = FA.BDCODTCA)"}};
    // Collects the company and employee keys of the five payroll tables. They are joined by UNION
    // without ALL, so an employee paid in several of them gives one key and is looked up once.
    std::string chaves;
    for (const Folha& f : kFolhas) {
        const std::string a = f.Alias;
        // The company condition may be empty, in which case Where leaves it out.
        std::vector<std::string> conds = {prCodEmp};
        if (periodo)
            conds.push_back(" (" + a + ".bdrefirrfesocial between " + Mes(prDataIni) + " and " + Mes(prDataFim) + ")");
        // The alias TCA exists only in the select of the separate payrolls, so the condition must
        // not reach the other tables.
        if (a == "FA") conds.push_back("(TCA.BDCODCTP = 7)");
        chaves += std::string(chaves.empty() ? "" : "       UNION ") + "select " + a + ".BDCODEMP, " + a +
                  ".BDCODCOL from " + f.Tabela + " " + a + " join TEMPRESAS EMP on (EMP.BDCODEMP = " + a +
                  ".BDCODEMP)" + f.Junta + Where(conds);
    }
    // The name comes from the contract's latest registration whatever the session's month is,
    // unlike the employee part of the query. With registrations at 202301 and 202405, the one of
    // 202405 is used even for a session month of 202312.
    sql += " Union All select CL.BDCPFCOL, CD.BDNOMCOL  from (" + chaves +
           ") FOL join KRH_EMP_TCOLCON CL on (CL.BDCODEMP = FOL.BDCODEMP and CL.BDCODCOL = FOL.BDCODCOL) "
           "join KRH_EMP_TCOLCON_CAD CD on (CD.BDCODEMP = CL.BDCODEMP and CD.BDCODCOL = CL.BDCODCOL and "
           "CD.BDREFCOL = (select max(BDREFCOL) from KRH_EMP_TCOLCON_CAD where BDCODEMP = CL.BDCODEMP and "
           "BDCODCOL = CL.BDCODCOL)) ";
    if (!prCPF.empty()) sql += "where (CL.BDCPFCOL = " + QuotedStr(prCPF) + ") ";
    return sql;
}

// The company condition on the aliases of the query.
std::string CondEmpresaCPF(const std::string& prCodEmp) {
    // A blank condition becomes an empty text, which Where skips; leaving the blanks in would
    // produce a dangling "and".
    if (Trim(prCodEmp).empty()) return "";
    // Unqualified column names only, in any letter case: a condition already on EMP stays as it is.
    std::string r = AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "EMP.BDCODEMP");
    // Both names are qualified because the joined tables also carry BDCODEMP, and a bare name
    // would be ambiguous: "BDCODEMP = 3" becomes "EMP.BDCODEMP = 3".
    return AnsiReplaceStrEmpresa(r, "BDCODMATRIZ", "EMP.BDCODMATRIZ");
}

// An empty date stays empty here and in UltimoDiaDoMes, so a missing end of the period is not
// turned into a real date and later taken for a filter.
TDateTime PrimeiroDiaDoMes(TDateTime prData) { return prData.Val == 0 ? TDateTime() : StartOfTheMonth(prData); }
// Goes through the year-month, so the length of the month is respected: any day of February 2024
// gives the 29th.
TDateTime UltimoDiaDoMes(TDateTime prData) {
    return prData.Val == 0 ? TDateTime() : TDateTime_QEV::GetDataUltimoDia(nullptr, TDateTime_QEV::GetAnoMes(prData));
}

// The text of a CPF edit, as typed.
std::string TextoCPF(TEdit* prCPF) { return prCPF ? prCPF->Text() : std::string(); }

}  // namespace

void TRH_COLCON_CADMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

// Looks at the owner and at the owner's owner, and no further up. The cast yields null for a
// missing owner or one of another kind, so a manager without an owner answers false and gets the
// plain query.
bool TRH_COLCON_CADMGR::DonoEhDocumento(TTypeDocumentoRH prTipo) const {
    TComponent* const donos[] = {Owner(), Owner() ? Owner()->Owner() : nullptr};
    for (TComponent* dono : donos) {
        auto* doc = dynamic_cast<IMaskEdit_Documentos_RH*>(dono);
        if (doc && doc->GetTipoDocumentoRH() == prTipo) return true;
    }
    return false;
}

// The same CPF can come from several sources under different spellings of the name. MAX keeps the
// alphabetically last one, so each CPF gives a single row.
std::string TRH_COLCON_CADMGR::GetSQL_CPF_Ativo(const std::string& prCodEmp, TDateTime prDataIni,
                                                TDateTime prDataFim, const std::string& prCPF) const {
    const std::string emp = CondEmpresaCPF(prCodEmp);
    std::string sql = "select BDCPFCOL, MAX(BDNOMCOL) as BDNOMCOL from (" +
                      ParteColaboradores(emp, prDataIni, prDataFim, prCPF) + " union all " +
                      ParteAutonomos(emp, prDataIni, prDataFim, prCPF);
    // The income-tax parts are appended while the inner parenthesis is still open. The closing one
    // comes with the group by, so these people are merged with the others by CPF.
    if (DonoEhDocumento(drhCPFTrabalhadorDIRF)) sql += UniaoAnoCPF(emp, prDataIni, prCPF);
    if (DonoEhDocumento(drhCPF_DIRF)) sql += UnioesDIRF(emp, prDataIni, prDataFim, prCPF);
    return sql + ")" + " group by BDCPFCOL";
}

std::string TRH_COLCON_CADMGR::GetSQL_CPF_Ativo_CheckBox(const std::string& prCodEmp, TDateTime prDataIni,
                                                         TDateTime prDataFim, const std::string& prCPF) const {
    // The quoted aliases become the column names of the list. In the union below they still hold,
    // since a union takes its names from the first select, and grouping by both columns removes
    // pairs that come from both sides.
    std::string sql = "select BDCPFCOL as \"CPF\", BDNOMCOL as \"Nome\" from (" +
                      GetSQL_CPF_Ativo(prCodEmp, prDataIni, prDataFim, prCPF) + ")";
    if (!DonoEhDocumento(drhCPFTrabalhadorDIRF)) return sql;
    // The yearly table's people of the same companies, CPF and year as the query's own union
    // (not the whole table: other companies and years are no part of the statement asked for).
    return "select * from (" + sql + UniaoAnoCPF(CondEmpresaCPF(prCodEmp), prDataIni, prCPF) + ") GROUP BY 1,2  ";
}

std::string TRH_COLCON_CADMGR::GetSQL_CPF_Ativo_Importacao_Ficha_5002(const std::string& prCodEmp, TDateTime,
                                                                      TDateTime, const std::string&,
                                                                      bool prCampoParaMultSelect) {
    // The company column is qualified with ARQ instead of EMP, because this condition is not
    // placed in the statement but handed to the stored procedure as text. QuotedStr doubles the
    // quotes inside it so that it stays one literal.
    const std::string emp = Trim(prCodEmp).empty() ? "" : AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "ARQ.BDCODEMP");
    // The first pair of names suits a selection list and matches the check-box query; the second
    // matches the columns of GetSQL_CPF_Ativo. The values are the same in both.
    return std::string(" SELECT ") +
           (prCampoParaMultSelect ? "BDCPF as \"CPF\", BDNOME as \"Nome\"" : "BDCPF as BDCPFCOL, BDNOME as BDNOMCOL") +
           " FROM SP_KRHF_IMPORTAFICHA5002(" + QuotedStr(emp) + ", " + QuotedStr("") + ", " + QuotedStr("") + ", " +
           " NULL, " + " NULL, 2, null, null)";
}

// Takes the month of the end of the period, or 0 when there is none. The selectors call it before
// CommandText because the statements choose names by the session's month, which does not appear
// among their arguments.
void TRH_COLCON_CADMGR::DefineCompetenciaCPF(TDateTime prDataFim) {
    familia_rh::DefineCompetencia(this, prDataFim.Val != 0 ? TDateTime_QEV::GetAnoMes(prDataFim) : 0);
}

void TRH_COLCON_CADMGR::Select_CPF_Ativo(const std::string& prCodEmp, TDateTime prDataIni, TDateTime prDataFim,
                                         const std::string& prCPF) {
    DefineCompetenciaCPF(prDataFim);
    CommandText(GetSQL_CPF_Ativo(prCodEmp, prDataIni, prDataFim, prCPF), 0);
}

void TRH_COLCON_CADMGR::Select_CPF_Ativo_CheckBox(const std::string& prCodEmp, TDateTime prDataIni,
                                                  TDateTime prDataFim, const std::string& prCPF) {
    DefineCompetenciaCPF(prDataFim);
    CommandText(GetSQL_CPF_Ativo_CheckBox(prCodEmp, prDataIni, prDataFim, prCPF), 0);
}

// The outputs are cleared before anything is read, so missing edits leave them empty and the
// caller's old values never survive. With no start edit the method returns early and both dates
// stay empty, even if an end edit was given.
void TRH_COLCON_CADMGR::ExtraiDadosCPF(TEdit_Codigo_Search_QEV* prEmpresa, TEdit_Date_Padrao_QEV* prData,
                                       TEdit_Date_Padrao_QEV* prEditDataFim, std::string& prCodEmp,
                                       TDateTime& prDataIni, TDateTime& prDataFim) {
    prCodEmp.clear();
    if (prEmpresa) {
        prCodEmp = prEmpresa->GetSQLMultiSelectString("BDCODEMP");
        // When the edit selects head offices, the chosen codes are matched against both columns,
        // so choosing 5 brings company 5 and the companies whose head office is 5. The outer
        // parentheses keep the "or" together once other conditions are added with "and".
        if (!prCodEmp.empty() && prEmpresa->TipoCodigo() == tcEmpresasMatriz)
            prCodEmp = "((" + prCodEmp + ") or (" + prEmpresa->GetSQLMultiSelectString("BDCODMATRIZ") + "))";
    }
    prDataIni = TDateTime();
    prDataFim = TDateTime();
    if (!prData) return;
    const TDateTime ini = prData->GetData();
    // Without an end edit the start edit supplies both ends, so a single year or month covers its
    // whole length.
    const TDateTime fim = (prEditDataFim ? prEditDataFim : prData)->GetData();
    // The kind of the start edit decides how both dates are widened. Year 2024 gives 1 January to
    // 31 December, and reference 202402 gives 1 to 29 February; any other kind keeps the dates as
    // entered.
    switch (prData->TipoEditData()) {
        case tedAno:
            if (ini.Val != 0) prDataIni = EncodeDate(YearOf(ini), 1, 1);
            if (fim.Val != 0) prDataFim = EncodeDate(YearOf(fim), 12, 31);
            break;
        case tedReferencia:
            prDataIni = PrimeiroDiaDoMes(ini);
            prDataFim = UltimoDiaDoMes(fim);
            break;
        default:
            prDataIni = ini;
            prDataFim = fim;
            break;
    }
}

void TRH_COLCON_CADMGR::ExtraiDadosCPFImportacaoFicha5002(TEdit_Codigo_Search_QEV* prEmpresa,
                                                          TEdit_Date_Padrao_QEV* prCampoReferenciaInicial,
                                                          TEdit_Date_Padrao_QEV* prCampoReferenciaFinal,
                                                          TEdit* prCampoCPFs, std::string& prCodEmpresas,
                                                          std::string& prCPFs, TDateTime& prDataInicial,
                                                          TDateTime& prDataFinal) {
    prCodEmpresas = prEmpresa ? prEmpresa->GetSQLMultiSelectString("BDCODEMP") : std::string();
    prDataInicial = TDateTime();
    prDataFinal = TDateTime();
    // Only an edit of the month-reference kind supplies a date; one of another kind leaves its end
    // of the period empty. The two edits are checked independently, unlike in ExtraiDadosCPF.
    if (prCampoReferenciaInicial && prCampoReferenciaInicial->TipoEditData() == tedReferencia)
        prDataInicial = PrimeiroDiaDoMes(prCampoReferenciaInicial->GetData());
    if (prCampoReferenciaFinal && prCampoReferenciaFinal->TipoEditData() == tedReferencia)
        prDataFinal = UltimoDiaDoMes(prCampoReferenciaFinal->GetData());
    prCPFs.clear();
    // prCPFs receives an SQL condition on BDCPF, not a bare number. The document edit builds it
    // from its own selection, and a plain edit gives an equality on the trimmed text, or nothing
    // when blank.
    if (auto* doc = dynamic_cast<TMaskEdit_Documentos_QEV*>(prCampoCPFs)) {
        prCPFs = doc->GetSQLMultiSelectString("BDCPF");
    } else if (prCampoCPFs && !Trim(prCampoCPFs->Text()).empty()) {
        prCPFs = "BDCPF = " + QuotedStr(Trim(prCampoCPFs->Text()));
    }
}

void TRH_COLCON_CADMGR::Select_CPF_AtivoObj(TEdit_Codigo_Search_QEV* prEmpresa, TEdit_Date_Padrao_QEV* prData,
                                            TEdit* prCPF, TEdit_Date_Padrao_QEV* prDataFim) {
    std::string emp;
    TDateTime ini, fim;
    ExtraiDadosCPF(prEmpresa, prData, prDataFim, emp, ini, fim);
    // A null CPF edit becomes an empty text, which leaves the CPF filter out. The owner checks
    // still decide which sources are added.
    Select_CPF_Ativo(emp, ini, fim, TextoCPF(prCPF));
}

void TRH_COLCON_CADMGR::Select_CPF_Ativo_CheckBoxObj(TEdit_Codigo_Search_QEV* prEmpresa,
                                                     TEdit_Date_Padrao_QEV* prData, TEdit* prCPF,
                                                     TEdit_Date_Padrao_QEV* prDataFim) {
    std::string emp;
    TDateTime ini, fim;
    ExtraiDadosCPF(prEmpresa, prData, prDataFim, emp, ini, fim);
    Select_CPF_Ativo_CheckBox(emp, ini, fim, TextoCPF(prCPF));
}

void TRH_COLCON_CADMGR::Select_CPF_AtivoObj_Importacao_Ficha_5002(TEdit_Codigo_Search_QEV* prEmpresa,
                                                                  TEdit_Date_Padrao_QEV* prDataIni,
                                                                  TEdit_Date_Padrao_QEV* prDataFim, TEdit* prCPF,
                                                                  bool prCampoParaMultSelect) {
    std::string emp, cpfs;
    TDateTime ini, fim;
    ExtraiDadosCPFImportacaoFicha5002(prEmpresa, prDataIni, prDataFim, prCPF, emp, cpfs, ini, fim);
    // Uses the last day of the reference month just extracted, so the session's month is set
    // before the procedure is opened.
    DefineCompetenciaCPF(fim);
    CommandText(GetSQL_CPF_Ativo_Importacao_Ficha_5002(emp, ini, fim, cpfs, prCampoParaMultSelect), 0);
}

}  // namespace ondrel
