/*
 * Loads the proportional-vacation table whole, in ascending code order.
 */
#include "vacations/uKRH_BASE_TTABFERPROPDBMGR.h"

namespace ondrel {

void TKRH_BASE_TTABFERPROPMGR::Select_Tabela() {
    CommandText("select * from KRH_BASE_TTABFERPROP order by BDCODTFP", 0);
}

}  // namespace ondrel
