#pragma once
// Manager of the function, schedule and working-day data by date (KRH_EMP_TCOL_VINCDIA): the rows
// the time-and-attendance engine reads with their rotation and rest-day settings, the rows
// completed from the starting data, the row of a competence month, the rest days of a month on a
// calendar and the latest row for the web product.
#include <string>

#include "framework/uCalendario_QEV.h"
#include "people/uRH_COL_VINCDIADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_VINCDIAMGR : public TMgrFamiliaRH<TRH_COL_VINCDIAMGR, TRH_COL_VINCDIA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COL_VINCDIAMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_VINCDIA";
    static constexpr const char* kDataSet = "tbCol_RH_VincDia";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad); CreateMgrDia(prOwner, prCad, prIntegracao) keyed by BDDATACOL.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrDia;

    // The rows of one employee (up to prDataCol, mm/dd/yyyy, when given) with the rotation type
    // and the schedule's alternating-rest-day flags ("FALSE" for a schedule not found), and
    // BDDATAINIESCALA, the scale start or the row's date.
    void SelectCadColDiaRH(int prEmp, int prCol, const std::string& prDataCol);
    // The rows completed from the contract's starting data and the company's schedule plan of the
    // row's month; with prDataCol only the row in force on it.
    void SelectCadColDiaRH_(int prEmp, int prCol, const std::string& prDataCol);
    // The row in force in month prRef with the function's name.
    void Select_CalculoIndividual(int prEmp, int prCol, int prRef);
    // Marks on prDatas the rest days of month prRef: the weekdays without working hours of the
    // schedule in force on each day.
    void SetDiasDeDescanso(int prEmp, int prCol, int prRef, TDatas& prDatas);
    // Adds to this manager's dataset a copy of the employee's row in force at the end of month
    // prRef, or of the starting data when he has none.
    void GetUltimoRegistro_KalvoSocial(int prEmp, int prCol, int prRef);

    // The statements.
    static std::string GetSQLCadColDiaRH(int prEmp, int prCol, const std::string& prDataCol);
    static std::string GetSQLCadColDiaRH_(int prEmp, int prCol, const std::string& prDataCol);
    static std::string GetSQLCalculoIndividual(int prEmp, int prCol);
    static std::string GetSQLDiasDescansoMes(int prEmp, int prCol, int prRef);
    static std::string GetSQLDiasDescansoVisao(int prEmp, int prCol);
    // The rows in force during month prRef (the one in force on its first day and those that
    // begin in it), each with the weekdays without working hours of its schedule (none: null).
    static std::string GetSQLDiasDescansoVigentes(int prEmp, int prCol, int prRef);
    static std::string GetSQLPartida(int prEmp, int prCol);
};

}  // namespace ondrel
