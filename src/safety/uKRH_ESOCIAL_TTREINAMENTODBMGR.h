#pragma once
// eSocial training codes (KRH_ESOCIAL_TTREINAMENTO): CreateMgr on the suite's modules,
// CreateMgrFirst0 on the HR catalogue modules.
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_ESOCIAL_TTREINAMENTODB.h"

namespace ondrel {

class TKRH_ESOCIAL_TTREINAMENTOMGR : public TMgrFamiliaRH<TKRH_ESOCIAL_TTREINAMENTOMGR, TKRH_ESOCIAL_TTREINAMENTO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TTREINAMENTOMGR"; }

    static constexpr const char* kTabela = "KRH_ESOCIAL_TTREINAMENTO";
    static constexpr const char* kDataSet = "tbKRH_ESOCIAL_TTREINAMENTO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    // Post mode 3 on either module.
    static TKRH_ESOCIAL_TTREINAMENTOMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void Select_Consulta();
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
