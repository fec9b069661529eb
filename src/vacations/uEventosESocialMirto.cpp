/*
 * Keeps one executor slot per event kind for the whole program; registering replaces what the slot
 * held, and an event passes itself to it by reference.
 */
#include "vacations/uEventosESocialMirto.h"

namespace ondrel {

namespace {

// Built on first call, so a registration made during another file's static initialisation finds it
// ready.
TExecutorExclusaoESocial& EvtESocialExclusao() {
    static TExecutorExclusaoESocial e;
    return e;
}
TExecutorAdmissaoESocial& EvtESocialAdmissao() {
    static TExecutorAdmissaoESocial e;
    return e;
}

}  // namespace

void RegistraExecutorExclusaoESocial(TExecutorExclusaoESocial prExecutor) { EvtESocialExclusao() = std::move(prExecutor); }
void RegistraExecutorAdmissaoESocial(TExecutorAdmissaoESocial prExecutor) { EvtESocialAdmissao() = std::move(prExecutor); }

void TevtExclusaoMirto::Execute(TTipoArquivoeSocial prTipo) {
    if (EvtESocialExclusao()) EvtESocialExclusao()(*this, prTipo);
}

void TevtAdmissaoMirto::ExecuteColCon_Terc(bool prTerceiro) {
    if (EvtESocialAdmissao()) EvtESocialAdmissao()(*this, prTerceiro);
}

}  // namespace ondrel
