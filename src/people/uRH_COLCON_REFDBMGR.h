#pragma once
// Manager of a contract's payroll options by competence month (KRH_EMP_TCOLCON_REF).
#include <string>

#include "people/uRH_COLCON_REFDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_REFMGR : public TMgrFamiliaRH<TRH_COLCON_REFMGR, TRH_COLCON_REF> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_REFMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_REF";
    static constexpr const char* kDataSet = "tbColCon_RH_Ref";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The row in force at a competence month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);

    // Employee first, company second: for each row of VW_KRH_EMP_TCOLCON_REF, the option (forced to
    // "FALSE" when the class linked in the same month is of class group 11), its month and the
    // class group. The competence is the one the connection holds.
    void Select_UsaDescontoSimplificado(int prColaborador, int prEmpresa);
    static std::string GetSQLUsaDescontoSimplificado(int prColaborador, int prEmpresa);
};

}  // namespace ondrel
