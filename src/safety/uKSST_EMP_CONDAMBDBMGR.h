#pragma once
// Environmental-condition records (PPP records) of an employee. The manager of the table, as the SST importers write it.
#include <string>

#include "framework/FBClient.h"
#include "framework/uDataSnapUtil.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKSST_EMP_CONDAMBDB.h"

namespace ondrel {

class TKSST_EMP_CONDAMBMGR : public TMgrFamiliaRH<TKSST_EMP_CONDAMBMGR, TKSST_EMP_CONDAMB> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKSST_EMP_CONDAMBMGR"; }
    static constexpr const char* kTabela = "KSST_EMP_CONDAMB";
    static constexpr const char* kDataSet = "tbKSST_EMP_CONDAMB";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;

    // The next free record key of the employee, from the key service; never the same twice.
    static int GetCHAVE_Servidor(int prCodEmp, int prCodCol) {
        return GetConexaoQEV()
            .QueryValue("select BDCHAVE from KSST_SP_CHAVE_CONDAMB(?, ?)", {Variant(prCodEmp), Variant(prCodCol)})
            .AsInteger();
    }
};

}  // namespace ondrel
