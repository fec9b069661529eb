/*
 * Stores the user's code as a session variable on a data module's connection, where it lasts as
 * long as the attachment.
 */
#include "framework/uSetVariaveisSessaoBanco.h"

#include "framework/SysUtils.h"
#include "framework/uConexao.h"

namespace ondrel {

void TSetVariaveisSessaoBanco::SetVariaveisSessaoBanco(int prCodUsuario, const std::string& prDataModule) {
    TDataModuleQEV& dm = prDataModule.empty() ? DefaultDataModule() : GetDataModule(prDataModule);
    // Context variables hold text, hence the conversion.
    dm.Connection().Execute("select rdb$set_context('USER_SESSION', 'W_USUARIO', ?) from rdb$database",
                            {Variant(IntToStr(prCodUsuario))});
}

}  // namespace ondrel
