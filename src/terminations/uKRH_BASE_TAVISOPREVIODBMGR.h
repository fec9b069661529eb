#pragma once
// Manager of the notice-period types: the code-search listing and one type by code.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uKRH_BASE_TAVISOPREVIODB.h"

namespace ondrel {

class TKRH_BASE_TAVISOPREVIOMGR : public TMgrFamiliaRH<TKRH_BASE_TAVISOPREVIOMGR, TKRH_BASE_TAVISOPREVIO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TAVISOPREVIOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TAVISOPREVIO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TAVISOPREVIO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // dmRHCadastro when prCad, else dmRHConsulta: post mode 0, and 3 for CreateMgrFirst0 on
    // either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every type by code.
    void SelectConsulta();
    // The type of code prCodAvP.
    void Select_Edit(int prCodAvP);
};

}  // namespace ondrel
