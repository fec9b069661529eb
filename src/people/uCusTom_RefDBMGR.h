#pragma once
// Manager of the service takers' active or closed state by competence month
// (KRH_BASE_TCUSTOM_REF).
#include <string>

#include "people/uCusTom_RefDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

// CreateMgr binds the state table itself: bound to the takers' table, the states a screen or an
// import writes would land in the wrong table.
class TCusTom_RefMGR : public TMgrFamiliaRH<TCusTom_RefMGR, TCusTom_Ref> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCusTom_RefMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCUSTOM_REF";
    static constexpr const char* kDataSet = "tbCusTom_Ref";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr const char* kColunaRef = "BDREFCUSTO";

    using TMgrFamiliaRH::CreateMgr;

    // Keyed by BDREFCUSTO: integrating, with post mode tpIntegracao; otherwise without a post
    // mode. The table's structure is not loaded for the integration engine.
    static TCusTom_RefMGR* CreateMgrRef(TComponent* prOwner, bool prCad, bool prIntegracao);
};

}  // namespace ondrel
