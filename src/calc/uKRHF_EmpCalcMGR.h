#pragma once
// Company payroll parameters by month (KRHF_BASE_TEMPCALC) as the entry screens read them: the
// row in force at a competence month, and whether hour quantities are entered as hours and
// minutes.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRHF_BASE_TEMPCALC.h"

namespace ondrel {

class TKRHF_EmpCalcMGR : public TTabela_KRHF_BASE_TEMPCALC {
public:
    using TTabela_KRHF_BASE_TEMPCALC::TTabela_KRHF_BASE_TEMPCALC;
    std::string ClassName() const override { return "TKRHF_EmpCalcMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbEmpCalc".
    static TKRHF_EmpCalcMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The company's parameters in force at the month: its row of the greatest month not after it.
    void Select_StringGrid_Calculo(int prCodEmp, int prRef);
};

}  // namespace ondrel
