#pragma once
// Manager of the variable-earnings record card (KRH_BASE_TCONF_FICHA_RV): the pay items or titles assigned to it.
#include <string>

#include "payitems/uKRH_BASE_TCONF_FICHA_RVDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHA_RVMGR : public TMgrFamiliaRH<TKRH_BASE_TCONF_FICHA_RVMGR, TKRH_BASE_TCONF_FICHA_RV> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCONF_FICHA_RVMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCONF_FICHA_RV";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCONF_FICHA_RV";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The card's rows of configuration 1 with the pay items' descriptions.
    void Select_Cadastro();
};

}  // namespace ondrel
