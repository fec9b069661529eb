#pragma once
// Requirements of the protective equipment of a noxious agent. The manager of the table, as the SST importers write it.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_AN_REQUISITOSEPIDB.h"

namespace ondrel {

class TKSST_EMP_AN_REQUISITOSEPIMGR : public TMgrFamiliaRH<TKSST_EMP_AN_REQUISITOSEPIMGR, TKSST_EMP_AN_REQUISITOSEPI> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_EMP_AN_REQUISITOSEPIMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_AN_REQUISITOSEPI";
    static constexpr const char* kDataSet = "tbKSST_EMP_AN_REQUISITOSEPI";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
};

}  // namespace ondrel
