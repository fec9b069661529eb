#pragma once
// Manager of an employee's payroll parameters by competence month (KRHF_EMP_TCOL_CALC): the row
// in force at a month, the tip percentage, the part-time regime, the worker type and the daily
// hours that the calculation, the vacation rules and the absence screens read.
#include <cstdint>
#include <string>

#include "people/uRHF_COL_CALCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_COL_CALCMGR : public TMgrFamiliaRH<TRHF_COL_CALCMGR, TRHF_COL_CALC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRHF_COL_CALCMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCOL_CALC";
    static constexpr const char* kDataSet = "tbCol_RHF_Calc";
    static constexpr const char* kDataSetDependentes = "tbCol_RHF_Calc_Dep";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr const char* kColunaRef = "BDREFCOL";

    // tpTable on the editing module, tpFirst0 on the query module (the reverse of
    // CreateMgrFirst0).
    static TRHF_COL_CALCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // CreateMgrFirst0: tpFirst0 editing, tpTable on the query module. CreateMgrRef loads the
    // structure when integrating.
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;
    // The dependents manager's own dataset on this table: query module, tpTable.
    static TRHF_COL_CALCMGR* CreateDependenteColMgr(TComponent* prOwner);

    // The employee's row in force at a month (none when his first row is later).
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);
    // Tip percentage in force at the month (BDPERCGORJ; no row reads as 0).
    void SelectPercGorj(int prEmp, int prCol, int prReferencia);
    // Part-time regime and weekly hours in force at the month; for a month before the employee's
    // first row, his earliest row stands in.
    void SelectRegimeParcial(int prEmp, int prCol, int prRef);
    // Worker type (TColTipoCol) in force at the month; 0 without a row.
    uint8_t GetTipoColaborador(int prEmpresa, int prColaborador, int prRef);
    // Daily hours and worker type in force at the month, for the absence screens.
    void Select_CadFaltas(int prEmpresa, int prColaborador, int prReferencia);

    // The statements the selectors open.
    static std::string GetSQLPercGorj(int prEmp, int prCol);
    static std::string GetSQLRegimeParcial(int prEmp, int prCol, int prRef);
    static std::string GetSQLRegimeParcialPrimeiro(int prEmp, int prCol);
    static std::string GetSQLTipoColaborador(int prEmpresa, int prColaborador);
    static std::string GetSQLCadFaltas(int prEmpresa, int prColaborador);
};

}  // namespace ondrel
