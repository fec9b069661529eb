#pragma once
// Older model: the dependants' links to health-plan codes (KRH_EMP_DEP_PLASAUDE, end month
// BDREFIM). Only an empty end month is open.
#include <string>

#include "unions_benefits/uVinculoDependenteConvenioDB.h"

namespace ondrel {

class TVinculoDependenteConvenioMGR : public TVinculoDependenteConvenio {
public:
    using TVinculoDependenteConvenio::TVinculoDependenteConvenio;
    std::string ClassName() const override { return "TVinculoDependenteConvenioMGR"; }
    // dataset "tbVinculoDependenteConvenio", post mode 0.
    static TVinculoDependenteConvenioMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // Whether the range prRefIni..prRefFim (0: open) overlaps no link of the dependant to the code.
    bool PodeInserirVinculo(int prEmp, int prCol, int prDpn, int prConv, int prRefIni, int prRefFim);
    void SelectDadosConsulta(int prEmp, int prCol, int prDpn, int prConv);
    void SelectDadosConsultaGridCad(int prEmp, int prCol, int prDep, int prConv);
    // The three texts: conditions of the caller's own over alias dep (empty: none).
    void SelectVinculoConvenio(const std::string& prEmpresa, const std::string& prColaborador,
                               const std::string& prDependente, int prConvenio);
};

}  // namespace ondrel
