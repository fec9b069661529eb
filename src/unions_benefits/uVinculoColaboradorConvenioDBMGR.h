#pragma once
// Older model: the employees' links to health-plan codes (KRH_EMP_COL_PLASAUDE). Only an empty end
// month is open.
#include <string>

#include "unions_benefits/uVinculoColaboradorConvenioDB.h"

namespace ondrel {

class TVinculoColaboradorConvenioMGR : public TVinculoColaboradorConvenio {
public:
    using TVinculoColaboradorConvenio::TVinculoColaboradorConvenio;
    std::string ClassName() const override { return "TVinculoColaboradorConvenioMGR"; }
    // dataset "tbVinculoColaboradorConvenio"; post mode 1 when prIntegracao, else 0.
    static TVinculoColaboradorConvenioMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao);

    // Whether a link of the employee to the code is in force at prReferencia.
    bool ExisteVinculoConvenio(int prEmpresa, int prColaborador, int prConvenio, int prReferencia);
    // Whether the range prRefIni..prRefFim (0: open) overlaps no link of the employee to the code.
    bool PodeInserirVinculo(int prEmp, int prCol, int prConv, int prRefIni, int prRefFim);
    // Each code filters when above 0.
    void SelectDadosConsulta(int prEmp, int prCol, int prConv);
    void SelectDadosConsultaGridCad(int prEmp, int prCol, int prConvenio);
    // prEmpresa, prColaborador: conditions of the caller's own over alias col (empty: none).
    void SelectProcessoVinculo(const std::string& prEmpresa, const std::string& prColaborador, int prConvenio);
};

}  // namespace ondrel
