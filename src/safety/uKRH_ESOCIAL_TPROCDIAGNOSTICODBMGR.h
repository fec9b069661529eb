#pragma once
// eSocial diagnostic procedures (KRH_ESOCIAL_TPROCDIAGNOSTICO): CreateMgr on the suite's modules,
// CreateMgrFirst0 on the HR catalogue modules.
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_ESOCIAL_TPROCDIAGNOSTICODB.h"

namespace ondrel {

class TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR : public TMgrFamiliaRH<TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR, TKRH_ESOCIAL_TPROCDIAGNOSTICO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR"; }

    static constexpr const char* kTabela = "KRH_ESOCIAL_TPROCDIAGNOSTICO";
    static constexpr const char* kDataSet = "tbKRH_ESOCIAL_TPROCDIAGNOSTICO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    // Post mode 3 on either module.
    static TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void Select_Consulta();
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
