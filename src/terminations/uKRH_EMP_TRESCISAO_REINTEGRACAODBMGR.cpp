/*
 * Loads the reversed terminations of one competence, combining the caller's company and employee
 * conditions with an exact match on bdrefrescisao through CondicaoCalculo.
 */
#include "terminations/uKRH_EMP_TRESCISAO_REINTEGRACAODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "terminations/ReintegracaoSQL.h"

namespace ondrel {

void TKRH_EMP_TRESCISAO_REINTEGRACAOMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol,
                                                        int prRef) {
    CommandText("Select * from KRH_EMP_TRESCISAO_REINTEGRACAO" +
                    reintegracao::CondicaoCalculo(prEmp, prCol, "bdrefrescisao = " + IntToStr(prRef)),
                0);
}

}  // namespace ondrel
