#pragma once
// Health-plan reimbursements of employees (KRH_EMP_TREEMBOLSO_PLANOSAUDE) and the list of the
// reimbursements of employees and dependants that the screen filters.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

// The screen's filter of the reimbursement list: each code filters when above 0 (the employee
// only with a company); the provider when it holds a digit, compared as typed.
struct TFiltroConsulta {
    int wEmpresa = 0;
    int wCol = 0;
    int wOperadora = 0;
    int wOrigem = 0;
    int wRef = 0;
    std::string wPrestador;
};

class TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TREEMBOLSO_PLANOSAUDE".
    static TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The reimbursements of employees ("Colaborador") and dependants ("Dependente") under
    // FFiltroConsulta, with the names, the origin's and the operator's descriptions.
    void getConsultaValores();

    TFiltroConsulta FFiltroConsulta;
};

}  // namespace ondrel
