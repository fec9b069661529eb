#pragma once
// Manager of an employee's union and payslip message by competence month (KRH_EMP_TCOL_VINC): the
// union in force that the calculation, the early-days entry and the absence entry read, and the
// employees a calculation selects.
#include <string>

#include "people/uRH_COL_VINCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_VINCMGR : public TMgrFamiliaRH<TRH_COL_VINCMGR, TRH_COL_VINC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COL_VINCMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_VINC";
    static constexpr const char* kDataSet = "tbCol_RH_Vinc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The row in force at a competence month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);

    // Every column of the row in force at prRef (VW_KRH_EMP_TCOL_VINC).
    void Select_CadFichaIR(int prEmp, int prCol, int prRef);
    // The union in force at prRef (GetCODSINTRAB: 0 without a row): for the calculation, the
    // early-days entry and the absence entry.
    void Select_CalculoInd(int prEmp, int prCol, int prRef);
    void Select_DiasAntecipados(int prEmp, int prCol, int prRef);
    void Select_LancamentoFaltas(int prEmp, int prCol, int prRef);
    // The employees of a calculation at prRef (VWRH_COL_CALCULO): conditions on company, employee,
    // union and job function, each possibly empty.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                        const std::string& prFuc, int prRef);
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                     const std::string& prFuc);
    static std::string GetSQLSindicato(int prEmp, int prCol);
};

}  // namespace ondrel
