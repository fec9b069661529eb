#pragma once
// Older model of health plans: the dependants' values per health-plan code and competence month
// (KRH_EMP_TVALCONVDEP), each row belonging to its holder's row of the month.
#include <string>

#include "unions_benefits/uCadValorConveniosDepDB.h"

namespace ondrel {

class TCadValorConveniosDepMGR : public TCadValorConveniosDep {
public:
    using TCadValorConveniosDep::TCadValorConveniosDep;
    std::string ClassName() const override { return "TCadValorConveniosDepMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbValConvDep", post mode 0.
    static TCadValorConveniosDepMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The employee's dependants at the month with their fee and co-payment of the code.
    void SelectDadosCadastro(int prEmpresa, int prColaborador, int prConvenio, int prReferencia);
    // The dependants' entries of the employee's holder rows of the month.
    void SelectLancDep(int prEmp, int prCol, int prRef);
    void SelectColConvenio(int prEmpresa, int prColaborador, int prConvenio, int prReferencia);
    // The dependants' fees, co-payments and their total for the code and month into wTotDepMes,
    // wTotDepCop and wTotDep.
    void TotalDep(int prEmp, int prCol, int prConv, int prRef);

    double wTotDepMes = 0;
    double wTotDepCop = 0;
    double wTotDep = 0;
};

}  // namespace ondrel
