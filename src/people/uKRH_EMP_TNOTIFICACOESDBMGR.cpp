/*
 * Builds the notice queries and runs them through CommandText, and checks an imported notice for
 * missing codes. Each Select method only runs the text of its static GetSQL counterpart, so a
 * statement can be obtained without opening it. The import check adds its errors to the caller's
 * list and stops at none of them.
 */
#include "people/uKRH_EMP_TNOTIFICACOESDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

std::string TKRH_EMP_TNOTIFICACOESMGR::GetSQLSelect_Consulta(int prEmp, int prCol) {
    std::vector<std::string> c;
    if (prEmp != 0) c.push_back("BDCODEMP = " + IntToStr(prEmp));
    if (prCol != 0) c.push_back("BDCODCOL = " + IntToStr(prCol));
    std::string sql = "select * from KRH_EMP_TNOTIFICACOES";
    // The first condition present opens the where clause and a later one joins with "and", so
    // employee 7 without a company gives "where BDCODCOL = 7".
    for (size_t i = 0; i < c.size(); ++i) sql += (i == 0 ? " where " : " and ") + c[i];
    return sql;
}

void TKRH_EMP_TNOTIFICACOESMGR::Select_Consulta(int prEmp, int prCol) {
    CommandText(GetSQLSelect_Consulta(prEmp, prCol), 0);
}

std::string TKRH_EMP_TNOTIFICACOESMGR::GetSQLSelect_Edit(int prEmp, int prCol, int prCodN) {
    return "select BDCODNOTIF, BDDATANOTIF, BDTIPONOTIF from KRH_EMP_TNOTIFICACOES where BDCODEMP = " +
           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDCODNOTIF = " + IntToStr(prCodN);
}

void TKRH_EMP_TNOTIFICACOESMGR::Select_Edit(int prEmp, int prCol, int prCodN) {
    CommandText(GetSQLSelect_Edit(prEmp, prCol, prCodN), 0);
}

void TKRH_EMP_TNOTIFICACOESMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    // The inherited checks have already run by now; a null list skips only the two below.
    if (!prLista) return;
    const std::string tipo =
        GetDescricaoTreeViewImportacao() == "Lançamentos de suspensões" ? "suspensão" : "advertência";
    if (GetCODEMP() == 0) prLista->Add_Erro(Format("Lançamento de notificação (%s) - Empresa não informada", {tipo}));
    if (GetCODCOL() == 0)
        prLista->Add_Erro(Format("Lançamento de notificação (%s) - Colaborador não informado", {tipo}));
}

}  // namespace ondrel
