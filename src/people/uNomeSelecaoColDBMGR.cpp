/*
 * Selects the saved employee selections of the running system that carry the current user's code
 * or a null user, then opens them on this manager.
 */
#include "people/uNomeSelecaoColDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

std::string TNomeSelecaoColMGR::GetSQLConsulta() {
    return "select * FROM krh_base_tselecoescol  sel where sel.BDCODSIS = " +
           IntToStr(TPublicas::GetSistema(TPublicas::GetSistema())) + " and ( sel.bdcodusu = " +
           IntToStr(WP_CODIGOUSUARIO) + " or sel.bdcodusu is null)";
}

void TNomeSelecaoColMGR::getConsulta() { CommandText(GetSQLConsulta(), 0); }

}  // namespace ondrel
