#pragma once
// Manager of the photos of autonomous workers' dependents (KRH_BASE_TTERC_TDEP_IMG).
#include <string>

#include "people/uDependenteIMGRPADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TDependenteIMGRPAMGR : public TMgrFamiliaRH<TDependenteIMGRPAMGR, TDependenteIMGRPA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TDependenteIMGRPAMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_TDEP_IMG";
    static constexpr const char* kDataSet = "tbTerc_Dep_IMG";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad) only: tpTable.
    using TMgrFamiliaRH::CreateMgr;
};

}  // namespace ondrel
