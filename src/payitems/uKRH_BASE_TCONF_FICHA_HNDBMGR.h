#pragma once
// Manager of the normal-hours record card (KRH_BASE_TCONF_FICHA_HN): the pay items or titles assigned to it.
#include <string>

#include "payitems/uKRH_BASE_TCONF_FICHA_HNDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_HNMGR : public TMgrFamiliaRH<TKRH_BASE_TCONF_FICHA_HNMGR, TKRH_BASE_TCONF_FICHA_HN> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCONF_FICHA_HNMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCONF_FICHA_HN";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCONF_FICHA_HN";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The card's rows of configuration 1 with the pay items' descriptions.
    void Select_Cadastro();
};

}  // namespace ondrel
