/*
 * Reads the company parameters that apply to a month from a table holding a row only for some
 * months.
 */
#include "calc/uKRHF_EmpCalcMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRHF_EmpCalcMGR* TKRHF_EmpCalcMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_EmpCalcMGR>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta", "tbEmpCalc",
                                                 "KRHF_BASE_TEMPCALC", dtFireBird, tpTable, std::string());
}

void TKRHF_EmpCalcMGR::Select_StringGrid_Calculo(int prCodEmp, int prRef) {
    const std::string emp = IntToStr(prCodEmp);
    // With rows for months 3 and 7, month 5 reads row 3; month 2 finds no earlier row, so the
    // result is empty.
    CommandText("select * from KRHF_BASE_TEMPCALC where BDCODEMP = " + emp +
                    " and BDREFEMP = (select max(BDREFEMP) from KRHF_BASE_TEMPCALC where BDCODEMP = " + emp +
                    " and BDREFEMP <= " + IntToStr(prRef) + ")",
                0);
}

}  // namespace ondrel
