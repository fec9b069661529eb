#pragma once
// Manager of the date rows of the values by date (KRH_EMP_TCOLCON_DIA): the navigation of the
// values-by-date screen, the row in force on a date, the salary and function history of an
// employee, the consultation grids, the merge of the three tables by the database, the values
// in force over a period, the date of the last change and the latest row for the web product.
//
// The selectors that list the salary history share one skeleton: the date rows joined with every
// salary row that was in force on some day, each with its reason and its effect date BDDATAEFEITO
// (inner joins: a date row without a salary row does not appear), then the lookups of function and
// schedule, reason, function plan, function and schedule (the schedule by its plan and code). A row
// is in force where the rule of the salary of a day (TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente)
// returns it on the first day it may count: its effect date, or the first day of its date's month
// when it takes effect earlier. So a date with a collective raise and a promotion taking effect
// later gives both lines, a raise registered at once in steps gives each step, and a change
// superseded before it took effect (or one written over by a later row of the same date and
// effect) is left out.
#include <string>

#include "core/uRHTypes.h"
#include "people/uRH_COLCON_DIADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_DIAMGR : public TMgrFamiliaRH<TRH_COLCON_DIAMGR, TRH_COLCON_DIA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_DIAMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_DIA";
    static constexpr const char* kDataSet = "tbColCon_RH_Dia";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad); CreateMgrDia(prOwner, prCad, prIntegracao) keyed by BDDATACOL.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrDia;

    // Every date row of one employee with its values, ascending; with prDataCol (mm/dd/yyyy) only
    // the rows up to it.
    void SelectCadColDia(int prEmp, int prCol, const std::string& prDataCol);
    // The date row in force on prDataCol (mm/dd/yyyy), with the night and accumulation indicators
    // and the salary row in force on that day (TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente, with
    // its effect date); nothing when that date row has no salary row of its own.
    void SelectDadosCadastroColConDia(int prEmp, int prCol, const std::string& prDataCol);
    // Every date row with values, latest first, for the individual calculation (competence prRef).
    void Select_OutrasInf_CalcInd(int prEmp, int prCol, int prRef);
    // The salary and function history of one employee, latest first.
    void SelectConsultaContr2(int prEmp, int prCol);
    // The consultation grid over several employees: prEmp and prCol are conditions on the plain
    // columns BDCODEMP and BDCODCOL (either may be empty); they restrict the salary rows as they
    // are and the date rows rewritten onto them. prRef: month of the company names.
    void SelectConsulta(const std::string& prEmp, const std::string& prCol, int prRef, TTipoColConTerc prTipoColCon,
                        bool prInativas);
    // The same grid for contributors, without plan, function and schedule.
    void SelectConsultaContr(const std::string& prEmp, const std::string& prCol, int prRef, bool prInativas);
    // Every date with all its values through the database's merge of the three tables; with
    // prTrazHistoricoTransf 1 also the dates of the contracts the employee was transferred from.
    void SelectConsulta2(int prEmp, int prCol, int prTrazHistoricoTransf);
    // The values in force from prPriDia to prUltDia (quoted date literals) of the employees chosen
    // by the conditions prCodEmp and prCodCol (empty: null). A condition longer than 9162
    // characters is refused.
    void Select_Sp_ColConDia(const std::string& prPriDia, const std::string& prUltDia, const std::string& prCodEmp,
                             const std::string& prCodCol);
    // The date ("dd/mm/yyyy") of the last change on or before prData (mm/dd/yyyy); today's date
    // when there is none.
    std::string GetDataUltAlt(int prEmp, int prCol, const std::string& prData);
    // Adds to this manager's dataset a copy of the employee's date row in force at the end of
    // month prRef (nothing when there is none).
    void GetUltimoRegistro_KalvoSocial(int prEmp, int prCol, int prRef);

    // The longest company or employee condition Select_Sp_ColConDia hands to the database.
    static constexpr size_t kMaxFiltroColConDia = 9162;

    // The statements.
    static std::string GetSQLCadColDia(int prEmp, int prCol, const std::string& prDataCol);
    static std::string GetSQLDadosCadastroColConDia(int prEmp, int prCol, const std::string& prDataCol);
    static std::string GetSQLOutrasInfCalcInd(int prEmp, int prCol);
    static std::string GetSQLConsultaContr2(int prEmp, int prCol);
    static std::string GetSQLConsulta(const std::string& prEmp, const std::string& prCol, int prRef,
                                      TTipoColConTerc prTipoColCon, bool prInativas);
    static std::string GetSQLConsultaContr(const std::string& prEmp, const std::string& prCol, int prRef,
                                           bool prInativas);
    static std::string GetSQLConsulta2(int prEmp, int prCol, int prTrazHistoricoTransf);
    static std::string GetSQLSpColConDia(const std::string& prPriDia, const std::string& prUltDia,
                                         const std::string& prCodEmp, const std::string& prCodCol);
    static std::string GetSQLDataUltAlt(int prEmp, int prCol, const std::string& prData);
    static std::string GetSQLUltimoRegistro(const std::string& prTabela, int prEmp, int prCol, int prRef);
};

}  // namespace ondrel
