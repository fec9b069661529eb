/*
 * Ties the chemical agent record to its table by passing itself to TMgrFamiliaRH, so that the base
 * can read the constants below at compile time.
 */
#pragma once
// Chemical agents of biological monitoring (KRH_BASE_ASO_AGENTEQUIMICO).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uASO_AgenteQuimicoDB.h"

namespace ondrel {

class TASO_AgenteQuimicoMGR : public TMgrFamiliaRH<TASO_AgenteQuimicoMGR, TASO_AgenteQuimico> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TASO_AgenteQuimicoMGR"; }

    // The queries in the .cpp spell the table name out, so a rename has to be made there too.
    static constexpr const char* kTabela = "KRH_BASE_ASO_AGENTEQUIMICO";
    static constexpr const char* kDataSet = "tbKRH_BASE_ASO_AGENTEQUIMICO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    void SelectConsulta();
    // Code 0 has no special meaning here; it is compared like any other code.
    void Select_Edit(int prCodAgente);
};

}  // namespace ondrel
