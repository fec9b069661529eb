#pragma once
// Risk factors of the special working conditions (KRH_EMP_TLANFATRISCO).
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uLancFatorRiscoDB.h"

namespace ondrel {

class TLancFatorRiscoMGR : public TMgrFamiliaRH<TLancFatorRiscoMGR, TLancFatorRisco> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TLancFatorRiscoMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TLANFATRISCO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TLANFATRISCO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // The rows of prWhere (a condition with its own " where ", empty for every row) in key order.
    void GetConsultaLancFatorRisco(const std::string& prWhere);
};

}  // namespace ondrel
