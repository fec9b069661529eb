#pragma once
// Older model of health plans: the holders' values per health-plan code and competence month
// (KRH_EMP_TVALCONVFUN), the fee following from the age brackets, and the members' values.
#include <string>

#include "unions_benefits/uCadValorConveniosFunDB.h"

namespace ondrel {

class TCadValorConveniosFunMGR : public TCadValorConveniosFun {
public:
    using TCadValorConveniosFun::TCadValorConveniosFun;
    std::string ClassName() const override { return "TCadValorConveniosFunMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbValConvFun", post mode 0.
    static TCadValorConveniosFunMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // Every row of the employee (prRef restricts nothing).
    void ConsultaFUN(int prEmp, int prCol, int prRef);
    void SelectColaboradorConvenio(int prCodEmp, int prCodCol, int prConvenio, int prReferencia);
    // The employee's code, name and CPF with the month's fee and co-payment of the code.
    void SelectDadosCadastro(int prCodEmp, int prCodCol, int prConvenio, int prReferencia);
    // The values of holders and dependants at the month: company 0 ignores the employee, code -1
    // asks for rows without code. Without any row, the members without values instead.
    void SelectDadosColaboradorDepependentes(int prCodEmp, int prCodCol, int prConvenio, int prReferencia);
    void SelectDadosColaboradorDepependentesSemValores(int prCodEmp, int prCodCol, int prReferencia, int prConvenio);
    // The holder's fee, co-payment and their sum for the code and month into wTotFunMes,
    // wTotFunCop and wTotFun (0 without a row).
    void TotalFun(int prEmp, int prCol, int prConv, int prRef);

    double wTotFunMes = 0;
    double wTotFunCop = 0;
    double wTotFun = 0;
};

}  // namespace ondrel
