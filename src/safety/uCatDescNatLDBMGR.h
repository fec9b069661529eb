#pragma once
// Natures of injury of the accident reports (TCAT_NATLESAO), on the suite's modules.
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uCatDescNatLDB.h"

namespace ondrel {

class TCatDescNatLMGR : public TMgrFamiliaRH<TCatDescNatLMGR, TCatDescNatL> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCatDescNatLMGR"; }

    static constexpr const char* kTabela = "TCAT_NATLESAO";
    static constexpr const char* kDataSet = "tbTCAT_NATLESAO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    // Post mode 3 on either module.
    static TCatDescNatLMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void GetConsulta();
    // One nature; code 0: every nature.
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
