#pragma once
// Manager of the proportional-vacation table: the whole table in its order.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "vacations/uKRH_BASE_TTABFERPROPDB.h"

namespace ondrel {

class TKRH_BASE_TTABFERPROPMGR : public TMgrFamiliaRH<TKRH_BASE_TTABFERPROPMGR, TKRH_BASE_TTABFERPROP> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TTABFERPROPMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTABFERPROP";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTABFERPROP";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHCadastro when prCad, else dmRHConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    // Every row by code.
    void Select_Tabela();
};

}  // namespace ondrel
