#pragma once
// Manager of the pay items of a company's cost report (KRH_BASE_TCONFIG_RELCUSTO).
#include <string>

#include "payitems/uKRH_BASE_TCONFIG_RELCUSTODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TCONFIG_RELCUSTOMGR
    : public TMgrFamiliaRH<TKRH_BASE_TCONFIG_RELCUSTOMGR, TKRH_BASE_TCONFIG_RELCUSTO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCONFIG_RELCUSTOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCONFIG_RELCUSTO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCONFIG_RELCUSTO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The cost-report pay items (of the company, when not 0) with the pay item's description
    // and the company's name at the workstation's month.
    void Select_Consulta(int prEmp);
};

}  // namespace ondrel
