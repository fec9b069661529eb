/*
 * Builds and assigns the SQL of the mandate selects. The consultation and entry selects share one
 * text with optional filters, while the edit select is tied to an employee.
 */
#include "safety/uMandCipaDBMGR.h"

namespace ondrel {

std::string TMandCipaMGR::GetSQLConsulta(int prEmp, int prCol) {
    std::string sql = "select * from KRH_EMP_TMANDCIPA";
    std::string cond;
    // A zero argument drops its filter: company 3 with employee 0 filters by company alone, and
    // two zeros leave no where clause.
    if (prEmp != 0) cond = " BDCODEMP = " + std::to_string(prEmp);
    if (prCol != 0) cond += (cond.empty() ? "" : " and ") + std::string(" BDCODCOL = ") + std::to_string(prCol);
    if (!cond.empty()) sql += " where " + cond;
    return sql;
}

std::string TMandCipaMGR::GetSQLEdit(int prEmp, int prCol, int prCodCipa) {
    // Company and employee are compared even when 0, unlike in GetSQLConsulta; only a zero mandate
    // drops its condition.
    std::string sql = "select * from KRH_EMP_TMANDCIPA where BDCODEMP = " + std::to_string(prEmp) +
                      " and BDCODCOL = " + std::to_string(prCol);
    if (prCodCipa != 0) sql += " and BDCODCIPA = " + std::to_string(prCodCipa);
    return sql;
}

void TMandCipaMGR::Select_Consulta(int prEmp, int prCol) { CommandText(GetSQLConsulta(prEmp, prCol)); }
void TMandCipaMGR::Select_Lancamento(int prEmp, int prCol) { CommandText(GetSQLConsulta(prEmp, prCol)); }
void TMandCipaMGR::Select_Edit(int prEmp, int prCol, int prCodCipa) {
    CommandText(GetSQLEdit(prEmp, prCol, prCodCipa));
}

}  // namespace ondrel
