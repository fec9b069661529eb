#pragma once
// Manager of the judicial work permits (KRH_EMP_TCOL_ALVARA): the validation of an imported permit
// (company, employee, one permit per employee, decision indicator and authorship).
#include <string>
#include <vector>

#include "people/uProcessosJudAlvaraColDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TProcessosJudAlvaraColMGR : public TMgrFamiliaRH<TProcessosJudAlvaraColMGR, TProcessosJudAlvaraCol> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TProcessosJudAlvaraColMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_ALVARA";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_ALVARA";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // CreateMgr(prOwner, prCad, prIntegracao = false): the integration post mode only.
    using TMgrFamiliaRH::CreateMgr;

    // "Empresa: " + company and "Colaborador: " + employee of the current row.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // The checks of a permit, in order, each an error: the company (0 ends them), the employee (0
    // ends them unless the manager integrates), a permit already there, the decision indicator and
    // the authorship when given.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
};

}  // namespace ondrel
