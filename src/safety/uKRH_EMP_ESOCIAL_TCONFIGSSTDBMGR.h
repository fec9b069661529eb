#pragma once
// Each company's eSocial health and safety settings (KRH_EMP_ESOCIAL_TCONFIGSST).
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_EMP_ESOCIAL_TCONFIGSSTDB.h"

namespace ondrel {

class TKRH_EMP_ESOCIAL_TCONFIGSSTMGR
    : public TMgrFamiliaRH<TKRH_EMP_ESOCIAL_TCONFIGSSTMGR, TKRH_EMP_ESOCIAL_TCONFIGSST> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_ESOCIAL_TCONFIGSSTMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_ESOCIAL_TCONFIGSST";
    static constexpr const char* kDataSet = "tbKRH_EMP_ESOCIAL_TCONFIGSST";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every company (of the filter on BDCODEMP, when given) with its send flags, empty where it has
    // no settings.
    void Select_ConfigSST(const std::string& prCodEmp);
    // Only the companies that have settings: the send flags, and the start date.
    void GetConsultaConfiguracaoSST(const std::string& prCodEmp);
    void GetConsultaConfiguracaoNR(const std::string& prCodEmp);
};

}  // namespace ondrel
