#pragma once
// Manager of the FGTS withdrawal codes: the code-search listing.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uSaqueDB.h"

namespace ondrel {

class TSaqueMGR : public TMgrFamiliaRH<TSaqueMGR, TSaque> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TSaqueMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TSAQUE";
    static constexpr const char* kDataSet = "tbSaque";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHCadastro when prCad, else dmRHConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    // Every withdrawal code by code.
    void getConsultaSaque();
};

}  // namespace ondrel
