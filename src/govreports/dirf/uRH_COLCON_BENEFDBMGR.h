#pragma once
// The alimony beneficiaries of an employee: the list (the employee's beneficiaries, or the values
// kept per CPF), the code-search selection and whether an employee has any.
#include <string>

#include "govreports/dirf/uRH_COLCON_BENEFDB.h"

namespace ondrel {

class TRH_COLCON_BENEFMGR : public TRH_COLCON_BENEF {
public:
    using TRH_COLCON_BENEF::TRH_COLCON_BENEF;
    std::string ClassName() const override { return "TRH_COLCON_BENEFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbColCon_Benef"; post
    // mode 0.
    static TRH_COLCON_BENEFMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // Without prDirf the employee's beneficiaries with the responsible beneficiary's name (company
    // and employee when not 0; the employee view reads prRef). With prDirf one row per value kept
    // per CPF (company when not 0, the person's CPF when not empty), with the person's name of the
    // value's year.
    void Select_Consulta(int prCodEmp, int prCodCol, int prRef, bool prDirf, const std::string& prCPF);
    static std::string GetSQLConsulta(int prCodEmp, int prCodCol, bool prDirf, const std::string& prCPF);
    void Select_Edit(int prCodEmp, int prCodCol, int prCodBenef);
    bool TemBeneficiarioPensao(int prCodEmp, int prCodCol);
};

}  // namespace ondrel
