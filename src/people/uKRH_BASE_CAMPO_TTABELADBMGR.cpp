/*
 * Lists the downloadable fields by selecting from a stored procedure, called without an argument
 * for the whole list and with a code for one field.
 */
#include "people/uKRH_BASE_CAMPO_TTABELADBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_BASE_CAMPO_TTABELAMGR::GetSQLConsulta() {
    return "SELECT BDCODTABELA, BDDESC FROM SP_GET_DESC_CAMPOS_DOWNLOAD ORDER BY BDCODTABELA";
}

// The headings replace the column names in the result, so GetDESC, which looks for BDDESC, works
// after SelectConsulta or Select_Edit but not after this query.
std::string TKRH_BASE_CAMPO_TTABELAMGR::GetSQLSelecao() {
    return "SELECT BDCODTABELA \"Código\", BDDESC \"Campo\" FROM SP_GET_DESC_CAMPOS_DOWNLOAD ORDER BY BDCODTABELA";
}

std::string TKRH_BASE_CAMPO_TTABELAMGR::GetSQLEdit(int prCodTabela) {
    return "SELECT BDCODTABELA, BDDESC FROM SP_GET_DESC_CAMPOS_DOWNLOAD(" + IntToStr(prCodTabela) +
           ") ORDER BY BDCODTABELA";
}

void TKRH_BASE_CAMPO_TTABELAMGR::SelectConsulta() { CommandText(GetSQLConsulta(), 0); }
void TKRH_BASE_CAMPO_TTABELAMGR::SelectSelecao() { CommandText(GetSQLSelecao(), 0); }
void TKRH_BASE_CAMPO_TTABELAMGR::Select_Edit(int prCodTabela) { CommandText(GetSQLEdit(prCodTabela), 0); }

// FDesc is overwritten on each call and holds the last description read.
std::string TKRH_BASE_CAMPO_TTABELAMGR::GetDESC() {
    FDesc = FieldByName("BDDESC").AsString();
    return FDesc;
}

}  // namespace ondrel
