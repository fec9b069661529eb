#pragma once
// Catalogue of individual protective equipment. The manager of the table, as the SST importers write it.
#include <string>

#include "framework/FBClient.h"
#include "framework/uDataSnapUtil.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_BASE_EPIDB.h"

namespace ondrel {

class TKSST_BASE_EPIMGR : public TMgrFamiliaRH<TKSST_BASE_EPIMGR, TKSST_BASE_EPI> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_BASE_EPIMGR"; }
    static constexpr const char* kTabela = "KSST_BASE_EPI";
    static constexpr const char* kDataSet = "tbKSST_BASE_EPI";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;

    // The next free equipment code, from the key service; never the same twice.
    static int GetCHAVE_Servidor() {
        return GetConexaoQEV().QueryValue("select BDCODEPI from KSST_SP_CHAVE_EPI", {}).AsInteger();
    }
};

}  // namespace ondrel
