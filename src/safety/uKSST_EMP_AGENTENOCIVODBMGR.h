#pragma once
// Noxious agents of a PPP record. The manager of the table, as the SST importers write it.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_AGENTENOCIVODB.h"

namespace ondrel {

class TKSST_EMP_AGENTENOCIVOMGR : public TMgrFamiliaRH<TKSST_EMP_AGENTENOCIVOMGR, TKSST_EMP_AGENTENOCIVO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_EMP_AGENTENOCIVOMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_AGENTENOCIVO";
    static constexpr const char* kDataSet = "tbKSST_EMP_AGENTENOCIVO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
};

}  // namespace ondrel
