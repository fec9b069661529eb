#pragma once
// Persons responsible for the environmental records of a PPP record. The manager of the table, as the SST importers write it.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_RESPREGAMBDB.h"

namespace ondrel {

class TKSST_EMP_RESPREGAMBMGR : public TMgrFamiliaRH<TKSST_EMP_RESPREGAMBMGR, TKSST_EMP_RESPREGAMB> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_EMP_RESPREGAMBMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_RESPREGAMB";
    static constexpr const char* kDataSet = "tbKSST_EMP_RESPREGAMB";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
};

}  // namespace ondrel
