#pragma once
// Manager of the names of the saved selections of autonomous workers (KRH_BASE_TNOMESELTERC): the selections the
// current user may load in the system now running.
#include <string>

#include "people/uNomeSelecaoTercDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TNomeSelecaoTercMGR : public TMgrFamiliaRH<TNomeSelecaoTercMGR, TNomeSelecaoTerc> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TNomeSelecaoTercMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TNOMESELTERC";
    static constexpr const char* kDataSet = "tbNomeSelTerc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The selections of the running system that belong to the current user or to no user.
    void getConsulta();
    static std::string GetSQLConsulta();
};

}  // namespace ondrel
