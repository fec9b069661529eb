/*
 * Binds the risk-factor row class to the shared catalogue manager and declares its two selects.
 */
#pragma once
// Occupational risk factors (KRH_BASE_TROCUPACIONAL).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uRiscoOcupacionalDB.h"

namespace ondrel {

// Passes itself to its base as a template argument, which lets the base read the constants below
// at compile time.
class TRiscoOcupacionalMGR : public TMgrFamiliaRH<TRiscoOcupacionalMGR, TRiscoOcupacional> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRiscoOcupacionalMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TROCUPACIONAL";
    static constexpr const char* kDataSet = "tbKRH_BASE_TROCUPACIONAL";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    void GetConsulta();
    // Looks for one exact code; 0 is not a wildcard here.
    void SelectEdit(int prCodRisco);
};

}  // namespace ondrel
