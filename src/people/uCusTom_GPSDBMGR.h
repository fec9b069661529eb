#pragma once
// Manager of the service takers' GPS and contribution data by competence month
// (KRH_BASE_TCUSTOM_GPS).
#include <string>

#include "people/uCusTom_GPSDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

// CreateMgr binds the GPS table itself: bound to the takers' table, the rows a screen writes
// would land in the wrong table.
class TCusTom_GPSMGR : public TMgrFamiliaRH<TCusTom_GPSMGR, TCusTom_GPS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCusTom_GPSMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCUSTOM_GPS";
    static constexpr const char* kDataSet = "tbCusTom_GPS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCUSTO";
    static constexpr bool kRefComIntegracao = false;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrRef;
};

}  // namespace ondrel
