#include "people/uPrepFNDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

void TPrepFNMGR::Select_Calculo_Prop(const std::string& prEmp, const std::string& prCol, int prRef, int) {
    std::string wWhere = " where P.BDDATAENTRADA <= " + TDateTime_QEV::GetDataUltimoDiaBD(prRef);
    if (!Trim(prEmp).empty()) wWhere += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "P.BDCODEMP");
    if (!Trim(prCol).empty())
        wWhere += " and " + (Pos("TEMP_FILTRO_COLCON_REL", UpperCase(prCol)) > 0
                                 ? "P." + prCol
                                 : QualificaCampoExterno(prCol, "BDCODCOL", "P.BDCODCOL"));
    CommandText("select P.* from KRHF_EMP_TPREPFN P" + wWhere + " order by P.BDCODEMP, P.BDCODCOL, P.BDDATAENTRADA", 0);
}

}  // namespace ondrel
