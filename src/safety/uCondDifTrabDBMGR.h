#pragma once
// Special working conditions of the employees (KRH_EMP_TCONDDIFTRAB).
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uCondDifTrabDB.h"

namespace ondrel {

class TCondDifTrabMGR : public TMgrFamiliaRH<TCondDifTrabMGR, TCondDifTrab> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCondDifTrabMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCONDDIFTRAB";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCONDDIFTRAB";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // The rows of prWhere (a condition with its own " where ", empty for every row) in key order.
    void GetConsultaCondDifTrab(const std::string& prWhere);
};

}  // namespace ondrel
