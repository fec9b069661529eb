#pragma once
// Analyses of the chemical agents (KRH_BASE_ASO_ANALISE).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uASO_AnaliseDB.h"

namespace ondrel {

class TASO_AnaliseMGR : public TMgrFamiliaRH<TASO_AnaliseMGR, TASO_Analise> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TASO_AnaliseMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_ASO_ANALISE";
    static constexpr const char* kDataSet = "tbKRH_BASE_ASO_ANALISE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // The analyses of one agent; agent 0 or below: of every agent.
    void SelectConsulta(int prCodAgente);
    void Select_Edit(int prCodAgente, int prCodAnalise);
};

}  // namespace ondrel
