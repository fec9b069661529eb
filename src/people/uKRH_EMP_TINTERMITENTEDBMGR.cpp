#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

void TKRH_EMP_TINTERMITENTEMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol,
                                               TDateTime_QEV* prDataIni, TDateTime_QEV* prDataFim,
                                               int prCodContrato) {
    std::string wWhere =
        " where exists (select A.BDCODEMP from KRH_EMP_TINTERMITENTE_ACEI A where A.BDCODEMP = I.BDCODEMP and "
        "A.BDCODCOL = I.BDCODCOL and A.BDCODCONTTI = I.BDCODCONTTI and A.BDSTATUSACEITETI = 1)"
        " and I.BDDATAINISERVTI <= '" + prDataFim->GetDBData() + "' and I.BDDATAFIMSERVTI >= '" +
        prDataIni->GetDBData() + "'";
    if (!Trim(prEmp).empty()) wWhere += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "I.BDCODEMP");
    if (!Trim(prCol).empty())
        wWhere += " and " + (Pos("TEMP_FILTRO_COLCON_REL", UpperCase(prCol)) > 0
                                 ? "I." + prCol
                                 : AnsiReplaceStrEmpresa(prCol, "BDCODCOL", "I.BDCODCOL"));
    if (prCodContrato > 0) wWhere += " and I.BDCODCONTTI = " + IntToStr(prCodContrato);
    CommandText("select I.* from KRH_EMP_TINTERMITENTE I" + wWhere + " order by I.BDCODEMP, I.BDCODCOL, I.BDCODCONTTI",
                0);
}

}  // namespace ondrel
