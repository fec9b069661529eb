/*
 * Builds the query that loads the notice cancellations matching one company, one employee and one
 * termination date, with the date turned into SQL text by DataSQL.
 */
#include "terminations/uKRH_EMP_TCANCELAVPREVDBMGR.h"

#include "framework/SysUtils.h"
#include "people/uDatasSQL_RH.h"

namespace ondrel {

void TKRH_EMP_TCANCELAVPREVMGR::GetCancelamentoColaborador(int prCodEmp, int prCodCol, TDateTime prDtResc) {
    CommandText("select * from KRH_EMP_TCANCELAVPREV where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol) +
                    " and BDDATARESCISAO = " + datas_sql::DataSQL(prDtResc),
                0);
}

}  // namespace ondrel
