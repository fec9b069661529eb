#pragma once
// Protective equipment of a noxious agent of a PPP record. The manager of the table, as the SST importers write it.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_AGENTENOCIVO_EPIDB.h"

namespace ondrel {

class TKSST_EMP_AGENTENOCIVO_EPIMGR : public TMgrFamiliaRH<TKSST_EMP_AGENTENOCIVO_EPIMGR, TKSST_EMP_AGENTENOCIVO_EPI> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_EMP_AGENTENOCIVO_EPIMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_AGENTENOCIVO_EPI";
    static constexpr const char* kDataSet = "tbKSST_EMP_AGENTENOCIVO_EPI";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
};

}  // namespace ondrel
