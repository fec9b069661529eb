/*
 * Stores and reads one text per user, screen and component, each call through its own short-lived
 * query manager. Both methods take the user from WP_CODIGOUSUARIO at the moment of the call, so
 * the session's user must be set before either is used.
 */
#include "framework/uUsuario_ItensTela_ConfigMGR.h"

#include <memory>

#include "framework/Variants.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel {

void TUsuario_ItensTela_ConfigMGR::AtualizaComponente(const std::string& prTela, const std::string& prComponente,
                                                      const std::string& prValor) {
    // Created without an owner, so the unique_ptr alone deletes it, also when the statement
    // raises.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->ExecSQL("update or insert into TUSUARIO_ITENSTELA_CONFIG (BDCODUSUARIO, BDTELA, BDCOMPONENTE, BDVALOR) "
               "values (?, ?, ?, ?) matching (BDCODUSUARIO, BDTELA, BDCOMPONENTE)",
               {Variant(WP_CODIGOUSUARIO), Variant(prTela), Variant(prComponente), Variant(prValor)});
}

std::string TUsuario_ItensTela_ConfigMGR::GetValorComponente(const std::string& prTela, const std::string& prComponente,
                                                             const std::string& prPadrao) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->Open("select BDVALOR from TUSUARIO_ITENSTELA_CONFIG where BDCODUSUARIO = ? and BDTELA = ? and BDCOMPONENTE = ?",
            {Variant(WP_CODIGOUSUARIO), Variant(prTela), Variant(prComponente)});
    // A row whose value is null counts as nothing saved and gives the default too.
    if (q->IsEmpty() || q->FieldByName("BDVALOR").IsNull()) return prPadrao;
    return q->FieldByName("BDVALOR").AsString();
}

}  // namespace ondrel
