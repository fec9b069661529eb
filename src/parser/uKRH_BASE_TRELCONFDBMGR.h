#pragma once
// Manager of the configurable reports' headers: the report by code (the code-search edit of the
// screens shows its title), the list of reports with the two IRRF settings as "Sim"/"Não" texts,
// and the emptying of the dataset.
#include <string>

#include "parser/uKRH_BASE_TRELCONFDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TRELCONFMGR : public TMgrFamiliaRH<TKRH_BASE_TRELCONFMGR, TKRH_BASE_TRELCONF> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TRELCONFMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TRELCONF";
    static constexpr const char* kDataSet = "tbKRH_BASE_TRELCONF";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // "dmRHCadastro" when prCad, else "dmRHConsulta"; post mode tpTable (CreateMgrFirst0: tpFirst0).
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Moves to the first row and deletes rows until the dataset is empty.
    void ClearInstanceFactory();
    // Opens the report whose code is prCodigo. The code must be a whole number (a blank one is
    // "0"): anything else raises EConvertError before any SQL.
    void pSelectRelatorioConfiguravelCodigo(const std::string& prCodigo);
    // The list of reports, only report prCodigo when it is positive, ordered by code.
    void Select_Consulta(int prCodigo);
    static std::string GetSQLConsulta(int prCodigo);
};

}  // namespace ondrel
