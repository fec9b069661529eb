#pragma once
// Manager of a company's Simples Nacional taxation by competence month (KRH_EMP_TTRIBUTACAO_SN).
#include <string>

#include "people/uKRH_EMP_TTRIBUTACAO_SNDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TTRIBUTACAO_SNMGR : public TMgrFamiliaRH<TKRH_EMP_TTRIBUTACAO_SNMGR, TKRH_EMP_TTRIBUTACAO_SN> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TTRIBUTACAO_SNMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TTRIBUTACAO_SN";
    static constexpr const char* kDataSet = "tbKRH_EMP_TTRIBUTACAO_SN";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The company's taxation rows in competence order.
    void Select_Consulta(int prEmpresa);
    static std::string GetSQLConsulta(int prEmpresa);
};

}  // namespace ondrel
