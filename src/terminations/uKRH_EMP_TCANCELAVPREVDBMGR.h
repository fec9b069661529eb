#pragma once
// Manager of the notice cancellations: an employee's cancellation of the notice of one
// termination date.
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uKRH_EMP_TCANCELAVPREVDB.h"

namespace ondrel {

class TKRH_EMP_TCANCELAVPREVMGR : public TMgrFamiliaRH<TKRH_EMP_TCANCELAVPREVMGR, TKRH_EMP_TCANCELAVPREV> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TCANCELAVPREVMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCANCELAVPREV";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCANCELAVPREV";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    // The employee's cancellation rows of the notice of termination date prDtResc.
    void GetCancelamentoColaborador(int prCodEmp, int prCodCol, TDateTime prDtResc);
};

}  // namespace ondrel
