/*
 * Lists the code and description of the notice-period types, either the whole catalogue in code
 * order or the row of one code.
 */
#include "terminations/uKRH_BASE_TAVISOPREVIODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TKRH_BASE_TAVISOPREVIOMGR::SelectConsulta() {
    CommandText("select BDCODAVP, BDDESCPAVP from KRH_BASE_TAVISOPREVIO order by BDCODAVP", 0);
}

void TKRH_BASE_TAVISOPREVIOMGR::Select_Edit(int prCodAvP) {
    CommandText("select BDCODAVP, BDDESCPAVP from KRH_BASE_TAVISOPREVIO where BDCODAVP = " + IntToStr(prCodAvP), 0);
}

}  // namespace ondrel
