/*
 * Loads the table rows that share one BDCODFALTATFPP value, sorted so that their order is stable.
 */
#include "vacations/uKRH_BASE_TTABFERPARCIALDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TKRH_BASE_TTABFERPARCIALMGR::Select_Tabela(int prCodTab) {
    CommandText("select * from KRH_BASE_TTABFERPARCIAL where BDCODFALTATFPP = " + IntToStr(prCodTab) +
                " order by BDCODFALTATFPP,BDCOL01TFPP",
                0);
}

}  // namespace ondrel
