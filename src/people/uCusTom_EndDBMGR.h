#pragma once
// Manager of the service takers' addresses by competence month (KRH_BASE_TCUSTOM_END).
#include <string>

#include "people/uCusTom_EndDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

// CreateMgr binds the address table itself: bound to the takers' table, the addresses a screen
// writes would land in the wrong table.
class TCusTom_EndMGR : public TMgrFamiliaRH<TCusTom_EndMGR, TCusTom_End> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCusTom_EndMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCUSTOM_END";
    static constexpr const char* kDataSet = "tbCusTom_End";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCUSTO";
    static constexpr bool kRefComIntegracao = false;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrRef;
};

}  // namespace ondrel
