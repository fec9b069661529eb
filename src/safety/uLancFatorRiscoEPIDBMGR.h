#pragma once
// Protective equipment against the risk factors (KRH_EMP_TLANFATRISCO_EPI).
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uLancFatorRiscoEPIDB.h"

namespace ondrel {

class TLancFatorRiscoEPIMGR : public TMgrFamiliaRH<TLancFatorRiscoEPIMGR, TLancFatorRiscoEPI> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TLancFatorRiscoEPIMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TLANFATRISCO_EPI";
    static constexpr const char* kDataSet = "tbKRH_EMP_TLANFATRISCO_EPI";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // The rows of prWhere (a condition with its own " where ", empty for every row) in key order.
    void GetConsultaLancFatorRiscoEPI(const std::string& prWhere);
};

}  // namespace ondrel
