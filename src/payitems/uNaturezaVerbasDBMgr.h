#pragma once
// Manager of the pay-item natures (KRH_BASE_TNATUREZA_VERBAS): the natures with the descriptions
// of their three mappings, and the SQL of the nature screen's tree (natures with their pay items).
#include <string>

#include "payitems/uNaturezaVerbasDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TNaturezaVerbasMGR : public TMgrFamiliaRH<TNaturezaVerbasMGR, TNaturezaVerbas> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TNaturezaVerbasMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TNATUREZA_VERBAS";
    static constexpr const char* kDataSet = "tbKRH_BASE_TNATUREZA_VERBAS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Every nature with the descriptions of its TRCT group, eSocial rubric and termination-system
    // rubric, by code and description.
    void GetConsulta();
    // The SQL (not run) of the tree's nature nodes and of its leaves (each nature with its pay
    // items; a nature without pay items is one row with a null pay item).
    std::string GetConsultaNodosTreeView() const;
    std::string GetConsultaTreeView() const;
    // The tree's statement with no row: the columns for a new, empty screen.
    void SelectVazio();
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
