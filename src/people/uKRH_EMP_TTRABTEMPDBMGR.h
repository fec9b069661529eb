#pragma once
// Manager of the temporary work contracts (KRH_EMP_TTRABTEMP).
#include <string>

#include "people/uKRH_EMP_TTRABTEMPDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TTRABTEMPMGR : public TMgrFamiliaRH<TKRH_EMP_TTRABTEMPMGR, TKRH_EMP_TTRABTEMP> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TTRABTEMPMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TTRABTEMP";
    static constexpr const char* kDataSet = "tbKRH_EMP_TTRABTEMP";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every row, the company's when prCodEmp > 0, and then the employee's when prCodCol > 0 (the
    // caller gives an employee only together with a company).
    void Select_Consulta(int prCodEmp, int prCodCol);
    static std::string GetSQLSelect_Consulta(int prCodEmp, int prCodCol);
};

}  // namespace ondrel
