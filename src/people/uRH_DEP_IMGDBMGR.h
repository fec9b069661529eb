/*
 * Binds the photo record to its table, dataset and company data modules through constants that the
 * inherited constructors read at compile time.
 */
#pragma once
// Manager of a dependent's photo (KRH_EMP_TDEP_IMG).
#include <string>

#include "people/uRH_DEP_IMGDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_DEP_IMGMGR : public TMgrFamiliaRH<TRH_DEP_IMGMGR, TRH_DEP_IMG> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_DEP_IMGMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TDEP_IMG";
    static constexpr const char* kDataSet = "tbDep_Img";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    // Selects the two-argument CreateMgr; the inherited default would enable the integration
    // overload instead.
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad) only: tpTable.
    using TMgrFamiliaRH::CreateMgr;
};

}  // namespace ondrel
