#include "framework/uControleUsuario.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel {

int TControleUsuario::getPermissoes(const std::string& prFormulario) {
    return getPermissoes(WP_CODIGOUSUARIO, prFormulario);
}

int TControleUsuario::getPermissoes(int prCodUsuario, const std::string& prFormulario) {
    // No screen has a longer name than the table keeps.
    if (prFormulario.empty() || prFormulario.size() > 100) return 0;
    TSQLMGRDoPool q;
    // The screen's name comes from the caller: a bound parameter.
    q->Open("select BDINCLUIR, BDEXCLUIR, BDALTERAR from TUSUARIO_PERMISSAO "
            "where BDCODUSU = ? and upper(BDFORMULARIO) = upper(cast(? as varchar(100)))",
            {Variant(prCodUsuario), Variant(prFormulario)});
    if (q->IsEmpty()) return 0;
    auto sim = [&](const char* prCampo) { return SameText(Trim(q->FieldByName(prCampo).AsString()), "TRUE"); };
    int r = 0;
    if (sim("BDINCLUIR")) r |= cpIncluir;
    if (sim("BDEXCLUIR")) r |= cpExcluir;
    if (sim("BDALTERAR")) r |= cpAlterar;
    return r;
}

}  // namespace ondrel
