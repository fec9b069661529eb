#pragma once
// Manager of the workers replaced by temporary workers (KRH_EMP_TTRABTEMP_CPFSUBS).
#include <string>

#include "people/uKRH_EMP_TTRABTEMP_CPFSUBSDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TTRABTEMP_CPFSUBSMGR
    : public TMgrFamiliaRH<TKRH_EMP_TTRABTEMP_CPFSUBSMGR, TKRH_EMP_TTRABTEMP_CPFSUBS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TTRABTEMP_CPFSUBSMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TTRABTEMP_CPFSUBS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TTRABTEMP_CPFSUBS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every row, the company's when prCodEmp > 0, and then the temporary worker's when
    // prCodCol > 0 (the caller gives an employee only together with a company).
    void Select_Consulta(int prCodEmp, int prCodCol);
    static std::string GetSQLSelect_Consulta(int prCodEmp, int prCodCol);
};

}  // namespace ondrel
