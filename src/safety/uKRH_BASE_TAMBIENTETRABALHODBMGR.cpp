/*
 * Puts together the selects that read work environments and passes each text to CommandText, with
 * the caller's condition placed unchanged between the joins and the order by.
 */
#include "safety/uKRH_BASE_TAMBIENTETRABALHODBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TKRH_BASE_TAMBIENTETRABALHOMGR::GetConsAmbienteTrabalho(const std::string& prWhere) {
    // The outer join keeps an environment without a matching KRH_BASE_TCUSTOM row; BDNOMETOM is
    // then null.
    CommandText("select AMB.BDCODEMP, AMB.BDCODAMB, AMB.BDDESCAMB, AMB.BDLOCALAMB, AMB.BDCODTPCC, CUS.BDNOMETOM "
                " from " + TableName() + " AMB "
                " left outer join KRH_BASE_TCUSTOM CUS on CUS.BDCODCENTRO = AMB.BDCODCENTRO and CUS.BDCODTPCC = "
                "AMB.BDCODTPCC " + prWhere + " order by BDCODEMP, BDCODAMB ");
}
void TKRH_BASE_TAMBIENTETRABALHOMGR::Select_Edit(int prCodigo) {
    CommandText("select * from " + TableName() + " where BDCODAMB = " + std::to_string(prCodigo));
}

}  // namespace ondrel
