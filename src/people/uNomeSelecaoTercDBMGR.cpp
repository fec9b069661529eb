/*
 * Selects the saved selections of autonomous workers for the running system, limited to the
 * current user's rows and those with a null user, and opens them here.
 */
#include "people/uNomeSelecaoTercDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

std::string TNomeSelecaoTercMGR::GetSQLConsulta() {
    return "select * FROM KRH_BASE_TNOMESELTERC  sel where sel.BDCODSIS = " +
           IntToStr(TPublicas::GetSistema(TPublicas::GetSistema())) + " and ( sel.bdcodusu = " +
           IntToStr(WP_CODIGOUSUARIO) + " or sel.bdcodusu is null)";
}

void TNomeSelecaoTercMGR::getConsulta() { CommandText(GetSQLConsulta(), 0); }

}  // namespace ondrel
