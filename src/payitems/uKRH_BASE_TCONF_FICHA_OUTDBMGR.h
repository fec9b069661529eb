#pragma once
// Manager of the other pay items' record card (KRH_BASE_TCONF_FICHA_OUT): the pay items or titles assigned to it.
#include <string>

#include "payitems/uKRH_BASE_TCONF_FICHA_OUTDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_OUTMGR : public TMgrFamiliaRH<TKRH_BASE_TCONF_FICHA_OUTMGR, TKRH_BASE_TCONF_FICHA_OUT> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCONF_FICHA_OUTMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCONF_FICHA_OUT";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCONF_FICHA_OUT";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    // CreateMgrFirst0 posts with tpFirst0 on both data modules.
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The card's rows of configuration 1 with the pay items' descriptions.
    void Select_Cadastro();
};

}  // namespace ondrel
