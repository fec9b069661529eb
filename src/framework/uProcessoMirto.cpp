/*
 * Keeps the service flag and three host callbacks in globals private to this unit and forwards the
 * library's calls to them. Setting a hook replaces the previous one, and setting an empty function
 * unregisters it.
 */
#include "framework/uProcessoMirto.h"

namespace ondrel {

namespace {

bool gProcessoMirtoServico = false;
THookTerminaProcesso gProcessoMirtoTermina;
THookFechaFormularios gProcessoMirtoFecha;
THookSeguranca gProcessoMirtoSeguranca;

}  // namespace

bool TProcessoMirto::IsServiceMirto() { return gProcessoMirtoServico; }
void TProcessoMirto::SetServiceMirto(bool prValor) { gProcessoMirtoServico = prValor; }

void SetHookTerminaProcesso(THookTerminaProcesso prHook) { gProcessoMirtoTermina = std::move(prHook); }
void TerminaProcessoHost(int prCodigoSaida) {
    // Calling an empty std::function throws std::bad_function_call, hence the test. Without a hook
    // this returns, so callers must cope with getting control back.
    if (gProcessoMirtoTermina) gProcessoMirtoTermina(prCodigoSaida);
}

void SetHookFechaFormularios(THookFechaFormularios prHook) { gProcessoMirtoFecha = std::move(prHook); }
void FechaFormulariosHost() {
    if (gProcessoMirtoFecha) gProcessoMirtoFecha();
}

void TUsuarioMGR::SetHookSeguranca(THookSeguranca prHook) { gProcessoMirtoSeguranca = std::move(prHook); }
bool TUsuarioMGR::ShowSeguranca(TComponent* prOwner, std::string& prUsuario, bool prFlag1, bool prFlag2) {
    if (!gProcessoMirtoSeguranca) return false;
    return gProcessoMirtoSeguranca(prOwner, prUsuario, prFlag1, prFlag2);
}

}  // namespace ondrel
