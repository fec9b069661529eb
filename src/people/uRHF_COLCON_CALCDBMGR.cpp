/*
 * Builds and opens the queries that give the calculations a contract's parameters. The individual
 * and advance statements share one shape: the column list, the pension sums joined as PREVID, and
 * a filter that sorts the latest month first so that "first 1" keeps the row in force. The
 * complementary payroll instead reads a view, with the month set on the manager before the query
 * opens.
 */
#include "people/uRHF_COLCON_CALCDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// Ends in a comma, so a statement using it must add at least one more column and name the table
// calc.
const char* const kColunas =
    "calc.BDCODEMP, calc.BDCODCOL, calc.BDREFCOL, calc.BDFORMAPAGTOCOL, calc.BDNRODEPIRCOL, calc.BDBASEIRRFADCOL, "
    "calc.BDCONTRCOL, calc.BDCODREND, ";

// The monthly and 13th-salary sums of the employee's pension entries whose period covers the
// month (an end of 0 or none is open), as the derived table PREVID. The entries are read for the
// one employee only: the join would drop the others anyway.
std::string Previdencia(const std::string& prEmp, const std::string& prCol, const std::string& prRef,
                        bool prParenteses) {
    // Both forms state the same condition and differ only in parentheses. For month 202405, an
    // entry from 202401 with end 0 counts, and one ending in 202404 does not.
    std::string periodo =
        prParenteses
            ? "(PREVC.BDCODEMP = " + prEmp + ") and (PREVC.BDCODCOL = " + prCol + ") and (PREVC.BDREFINI <= " + prRef +
                  ") and ((PREVC.BDREFFIN is null) or (PREVC.BDREFFIN = 0) or (PREVC.BDREFFIN >= " + prRef + "))"
            : "PREVC.BDCODEMP = " + prEmp + " and PREVC.BDCODCOL = " + prCol + " and PREVC.BDREFINI <= " + prRef +
                  " and (PREVC.BDREFFIN is null or PREVC.BDREFFIN = 0 or PREVC.BDREFFIN >= " + prRef + ")";
    // Grouping by company and employee gives at most one row, so the join cannot multiply the calc
    // rows. Being an outer join, it keeps the parameters of an employee without entries, with null
    // sums.
    return "left outer join (select PREVC.BDCODEMP, PREVC.BDCODCOL, sum(PREVC.BDVALMENSAL) BDVALORPREVPRIVNCOL, "
           "sum(PREVC.BDVAL13SAL) BDVALORPREVPRIV13COL from KRH_EMP_TLANCPREVCOMP PREVC where " +
           periodo +
           " group by PREVC.BDCODEMP, PREVC.BDCODCOL) PREVID on (PREVID.BDCODEMP = calc.BDCODEMP and "
           "PREVID.BDCODCOL = calc.BDCODCOL) ";
}

// With rows at 202401 and 202406, month 202405 drops the later one and takes 202401. The
// descending order is what makes "first 1" pick the latest row.
std::string EmVigor(const std::string& prEmp, const std::string& prCol, const std::string& prRef) {
    return "where calc.BDCODEMP = " + prEmp + " and calc.BDCODCOL = " + prCol + " and calc.BDREFCOL <= " + prRef +
           " order by calc.BDCODEMP,calc.BDCODCOL,calc.BDREFCOL DESC";
}

}  // namespace

void TRHF_COLCON_CALCMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

std::string TRHF_COLCON_CALCMGR::GetSQLCalculoIndividual(int prEmp, int prCol, int prRef) {
    const std::string emp = IntToStr(prEmp), col = IntToStr(prCol), ref = IntToStr(prRef);
    return std::string("select first 1 ") + kColunas +
           "PREVID.BDVALORPREVPRIVNCOL, PREVID.BDVALORPREVPRIV13COL from KRHF_EMP_TCOLCON_CALC calc " +
           Previdencia(emp, col, ref, false) + EmVigor(emp, col, ref);
}

std::string TRHF_COLCON_CALCMGR::GetSQLCalculoAdiantamentoSalarial(int prEmp, int prCol, int prRef) {
    const std::string emp = IntToStr(prEmp), col = IntToStr(prCol), ref = IntToStr(prRef);
    // A company with no parameter row, or a null BDPAGEMP, counts as 0 and zeroes both amounts.
    // When it is set, the sums pass through and may still be null.
    return std::string("select first 1 ") + kColunas +
           "case when coalesce(EMPR.BDPAGEMP, 0) = 0 then 0 else PREVID.BDVALORPREVPRIVNCOL end BDVALORPREVPRIVNCOL, "
           "case when coalesce(EMPR.BDPAGEMP, 0) = 0 then 0 else PREVID.BDVALORPREVPRIV13COL end BDVALORPREVPRIV13COL "
           "from KRHF_EMP_TCOLCON_CALC calc " +
           Previdencia(emp, col, ref, true) + "left outer join (" + "select first 1 E.BDCODEMP, E.BDPAGEMP from " +
           "KRHF_BASE_TEMPCALC" + " E " + "where E.BDCODEMP = " + emp + " and E.BDREFEMP <= " + ref + " " +
           "order by E.BDREFEMP DESC" + ") EMPR on (EMPR.BDCODEMP = calc.BDCODEMP) " + EmVigor(emp, col, ref);
}

void TRHF_COLCON_CALCMGR::Select_CalculoIndividual(int prEmp, int prCol, int prRef) {
    CommandText(GetSQLCalculoIndividual(prEmp, prCol, prRef), 0);
}

void TRHF_COLCON_CALCMGR::Select_CalculoAdiantamentoSalarial(int prEmp, int prCol, int prRef) {
    CommandText(GetSQLCalculoAdiantamentoSalarial(prEmp, prCol, prRef), 0);
}

std::string TRHF_COLCON_CALCMGR::GetSQLCalculoFolhaCompl(const std::string& prEmp, const std::string& prCol) {
    std::string onde;
    // Conditions are joined as written, without added parentheses, so one with an "or" at its top
    // level has to bring its own.
    for (const std::string* c : {&prEmp, &prCol})
        if (!c->empty()) onde += (onde.empty() ? "" : " and ") + *c;
    return "select * from VW_KRHF_EMP_TCOLCON_CALC" + (onde.empty() ? std::string() : " where " + onde);
}

void TRHF_COLCON_CALCMGR::Select_CalculoFolhaCompl(const std::string& prEmp, const std::string& prCol, int prRefPag) {
    // The statement text carries no month, so this has to come before the query opens.
    familia_rh::DefineCompetencia(this, prRefPag);
    CommandText(GetSQLCalculoFolhaCompl(prEmp, prCol), 0);
}

}  // namespace ondrel
