#pragma once
// Manager of the internship integration agents (KRH_BASE_TAGENTE_ESTAGIO): the edit and
// consultation queries (with city and state), the highest code, the key in the web product and the
// checks of an imported agent.
#include <string>
#include <vector>

#include "people/uKRH_BASE_TAGENTE_ESTAGIODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TAGENTE_ESTAGIOMGR
    : public TMgrFamiliaRH<TKRH_BASE_TAGENTE_ESTAGIOMGR, TKRH_BASE_TAGENTE_ESTAGIO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TAGENTE_ESTAGIOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TAGENTE_ESTAGIO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TAGENTE_ESTAGIO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every agent, or the one of code prCodAgente when it is not 0.
    void Select_Edit(int prCodAgente);
    // Every agent with the name of its city and its state's abbreviation.
    void Select_Consulta();
    static std::string GetSQLSelect_Consulta();

    // Highest agent code; 0 when none.
    int GetUltimoCodigo();
    // Key of the agent in the web product, as text; empty when 0 or no row.
    std::string GetIDKALVOSocial(int prCod);

    // "Agente de integração: " + code and "CNPJ: " + CNPJ.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Errors: a CNPJ shorter than its 18 formatted characters, a city that does not exist.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
};

}  // namespace ondrel
