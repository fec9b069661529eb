/*
 * Lists risk factors of work environments; the outer join keeps a row whose BDCODFR is not in
 * KRH_BASE_TROCUPACIONAL, with a null description.
 */
#include "safety/uKRH_BASE_TAMBTRAB_FRDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TKRH_BASE_TAMBTRAB_FRMGR::GetConsAmbTrabFatorRisco(const std::string& prWhere) {
    CommandText("select AMB.BDCODEMP, AMB.BDCODAMB, AMB.BDCODFRAMB, AMB.BDCODFR, FR.BDDESCROCUP, AMB.BDUTIEPC "
                " from " + TableName() + " AMB "
                " left outer join KRH_BASE_TROCUPACIONAL FR on FR.BDCODROCUP = AMB.BDCODFR " + prWhere +
                " order by BDCODEMP, BDCODAMB ");
}

}  // namespace ondrel
