#pragma once
// Manager of the names of the saved selections of employees (KRH_BASE_TSELECOESCOL): the selections the
// current user may load in the system now running.
#include <string>

#include "people/uNomeSelecaoColDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TNomeSelecaoColMGR : public TMgrFamiliaRH<TNomeSelecaoColMGR, TNomeSelecaoCol> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TNomeSelecaoColMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TSELECOESCOL";
    static constexpr const char* kDataSet = "tbNomeSelecaoCol";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The selections of the running system that belong to the current user or to no user.
    void getConsulta();
    static std::string GetSQLConsulta();
};

}  // namespace ondrel
