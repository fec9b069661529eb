/*
 * Builds the queries and the deletion for employee trainings. Parameters come in two forms, ready
 * conditions that get a table alias put in front and code texts that are converted to whole
 * numbers, so check which one a method expects before calling it.
 */
#include "safety/uKRH_EMP_TTREINAMENTODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// A code text as its whole number (blanks around it allowed); anything else raises EConvertError.
int TreinamentoCodigo(const std::string& prTexto) { return StrToInt(Trim(prTexto)); }
}  // namespace

void TKRH_EMP_TTREINAMENTOMGR::Select_Consulta(const std::string& prCodEmp, const std::string& prCodCol) {
    // The plain join to the company view leaves out trainings whose company is not in it, while
    // the left joins keep those without an eSocial code or employee registration.
    std::string sql = " select TREIN.*, TESOCIAL.BDDESCTREINESOCIAL, CAD.BDNOMCOL, EMPCONS.BDNOMEMP  from "
                      "KRH_EMP_TTREINAMENTO TREIN  left join KRH_ESOCIAL_TTREINAMENTO TESOCIAL on "
                      "(TESOCIAL.BDCODTREINESOCIAL = TREIN.BDCODTREINAMENTOESOCIAL)  join VW_EMPRESAS_REF_ATUAL EMPCONS "
                      "on (EMPCONS.BDCODEMP = TREIN.BDCODEMP)  left outer join VW_KRH_EMP_TCOLCON_CAD CAD on "
                      "(CAD.BDCODEMP = TREIN.BDCODEMP and CAD.BDCODCOL = TREIN.BDCODCOL) ";
    if (!prCodEmp.empty()) {
        // The alias is glued to the condition, so "BDCODEMP = 1" becomes "where TREIN.BDCODEMP =
        // 1"; the text must start with the column name.
        sql += " where TREIN." + prCodEmp;
        if (!prCodCol.empty()) sql += " and TREIN." + prCodCol;
    }
    CommandText(sql);
}

// Filters by all three keys, given as numbers, and reads the training table alone, without
// descriptions.
void TKRH_EMP_TTREINAMENTOMGR::Select_Edit(int prCodEmp, int prCodCol, int prCodTreinamento) {
    CommandText(" select * from KRH_EMP_TTREINAMENTO where BDCODEMP = " + std::to_string(prCodEmp) +
                " and BDCODCOL = " + std::to_string(prCodCol) + " and BDCODTREINAMENTO = " +
                std::to_string(prCodTreinamento));
}

std::string TKRH_EMP_TTREINAMENTOMGR::GetSQLTreinamentos(const std::string& prCodEmp, const std::string& prCodCol,
                                                          const std::string& prCodTreinamento) {
    // Both codes are converted before any SQL is built, so an empty or non-numeric text raises
    // here; pass "0", not empty text, for all trainings.
    const int emp = TreinamentoCodigo(prCodEmp);
    const int treinamento = TreinamentoCodigo(prCodTreinamento);
    // The max subqueries pick the newest registration of employee and company. With references 5
    // and 8 only the row of 8 joins; without them the training would repeat for each reference.
    std::string sql =
        "select TRE.*, CAD.BDNOMCOL, REF.BDNOMEMP, FAS.BDOPCAOESOCIAL, TES.BDDESCTREINESOCIAL "
        "from KRH_EMP_TTREINAMENTO TRE "
        "left join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = TRE.BDCODEMP and CAD.BDCODCOL = TRE.BDCODCOL and "
        "CAD.BDREFCOL = (select max(C2.BDREFCOL) from KRH_EMP_TCOLCON_CAD C2 where C2.BDCODEMP = TRE.BDCODEMP and "
        "C2.BDCODCOL = TRE.BDCODCOL)) "
        "left join TEMPRESAS_REF REF on (REF.BDCODEMP = TRE.BDCODEMP and REF.BDREFEMP = (select max(R2.BDREFEMP) "
        "from TEMPRESAS_REF R2 where R2.BDCODEMP = TRE.BDCODEMP)) "
        "left join KRH_ESOCIAL_TFASEAMENTO FAS on (FAS.BDCODEMP = TRE.BDCODEMP) "
        "left join KRH_ESOCIAL_TTREINAMENTO TES on (TES.BDCODTREINESOCIAL = TRE.BDCODTREINAMENTOESOCIAL)"
        " where TRE.BDCODEMP = " + std::to_string(emp);
    if (!prCodCol.empty()) sql += " and TRE." + prCodCol;
    // Zero and negative codes both leave the training unfiltered.
    if (treinamento > 0) sql += " and TRE.BDCODTREINAMENTO = " + std::to_string(treinamento);
    return sql;
}

void TKRH_EMP_TTREINAMENTOMGR::Select_Treinamentos(const std::string& prCodEmp, const std::string& prCodCol,
                                                   const std::string& prCodTreinamento) {
    CommandText(GetSQLTreinamentos(prCodEmp, prCodCol, prCodTreinamento));
}

void TKRH_EMP_TTREINAMENTOMGR::Excluir(const std::string& prCodEmp, const std::string& prCodCol,
                                       const std::string& prCodTreinamento) {
    // A blank company ends the call before the other codes are even converted.
    if (Trim(prCodEmp).empty()) return;
    std::string sql = " delete from KRH_EMP_TTREINAMENTO where BDCODEMP = " + std::to_string(TreinamentoCodigo(prCodEmp));
    // Blank text widens the deletion: a company with a training but no employee deletes that
    // training number for all its employees. Here "0" is a real filter on code 0, unlike in
    // GetSQLTreinamentos.
    if (!Trim(prCodCol).empty()) sql += " and BDCODCOL = " + std::to_string(TreinamentoCodigo(prCodCol));
    if (!Trim(prCodTreinamento).empty())
        sql += " and BDCODTREINAMENTO = " + std::to_string(TreinamentoCodigo(prCodTreinamento));
    // Runs after all conversions, so a bad code raises with nothing deleted.
    CommandText(sql, 1);
}

}  // namespace ondrel
