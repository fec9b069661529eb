#pragma once
// Manager of the pay items of a report's fields (KRH_BASE_TPREPVERBAS_REL): the field's pay
// items by report code or by report name, and the check that the vacation one-third
// configuration is complete before a report that needs it.
#include <string>

#include "payitems/uKRH_BASE_TPREPVERBAS_RELDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TPREPVERBAS_RELMGR : public TMgrFamiliaRH<TKRH_BASE_TPREPVERBAS_RELMGR, TKRH_BASE_TPREPVERBAS_REL> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TPREPVERBAS_RELMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPVERBAS_REL";
    static constexpr const char* kDataSet = "tbKRH_BASE_TPREPVERBAS_REL";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    void Select_Cadastro(int prTela, int prCampo);
    void Select_Consulta(int prTela, int prCampo);
    void Select_ConsultaGridCadastro(int prTela, int prCampo);
    // The field's pay items of the report named prTela (trimmed, any case).
    void Select_ConsultaGridCadastro(const std::string& prTela, int prCampo);
    // False when the field has at least four pay items; otherwise asks whether to open the
    // configuration screen now and answers true for "Sim".
    bool Select_VerificacaoRelatorio(int prTela, int prCampo);
};

}  // namespace ondrel
