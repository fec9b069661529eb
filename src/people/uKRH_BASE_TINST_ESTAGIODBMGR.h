#pragma once
// Manager of the educational institutions (KRH_BASE_TINST_ESTAGIO): the edit and consultation
// queries (with city and state), the institutions that may qualify apprentices, the highest code,
// the key in the web product and the checks of an imported institution.
#include <string>
#include <vector>

#include "people/uKRH_BASE_TINST_ESTAGIODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TINST_ESTAGIOMGR : public TMgrFamiliaRH<TKRH_BASE_TINST_ESTAGIOMGR, TKRH_BASE_TINST_ESTAGIO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TINST_ESTAGIOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TINST_ESTAGIO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TINST_ESTAGIO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every institution, or the one of code prCodInst when it is not 0.
    void Select_Edit(int prCodInst);
    // Every institution with the name of its city and its state's abbreviation.
    void Select_Consulta();
    // The same, only the non-profit educational entities and the sports entities: those that may
    // qualify apprentices.
    void Select_Consulta_Filtrado();
    static std::string GetSQLSelect_Consulta();
    static std::string GetSQLSelect_Consulta_Filtrado();

    // Highest institution code; 0 when none.
    int GetUltimoCodigo();
    // Key of the institution in the web product, as text; empty when 0 or no row.
    std::string GetIDKALVOSocial(int prCod);

    // "Instutuição de ensino: " + code.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Errors: a CNPJ shorter than its 18 formatted characters, a city that does not exist.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
};

}  // namespace ondrel
