#pragma once
// Physicians (KRH_BASE_TMEDICOS): the consultation with the state's abbreviation, the edit select, the
// next physician code from the application server and the category of a row's messages.
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uMedicosDB.h"

namespace ondrel {

class TMedicosMGR : public TMgrFamiliaRH<TMedicosMGR, TMedicos> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TMedicosMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TMEDICOS";
    static constexpr const char* kDataSet = "tbKRH_BASE_TMEDICOS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;

    void Select_Consulta();
    void Select_Edit(int prCodigo);
    // The next physician code, from the application server's key service.
    static int GetCHAVE_Servidor();
    // "Médico: " and the code, "Número: " and the council number of the current row.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Physicians have no check of their own: only the inherited one runs.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    // The council's text: "CRM", "RMS", "CRO", "CREA", "Outros"; any other value "Não informado".
    static std::string GetDescOrgaoClasse(int prOrgao);
};

}  // namespace ondrel
