/*
 * Owns the single status window: opening creates it on first need, later openings relabel it, and
 * closing destroys it.
 */
#include "framework/uBarraProgresso.h"

#include <memory>

namespace ondrel {

namespace {
std::unique_ptr<TfrStatusProcesso>& BarraProcesso() {
    static std::unique_ptr<TfrStatusProcesso> b;
    return b;
}
}  // namespace

TfrStatusProcesso* SetCriaBarra(int prTipoStatus, const std::string& prCaption) {
    auto& b = BarraProcesso();
    // Openings are not counted, so one SetFinalizaBarra closes the window however often it was
    // opened.
    if (!b) b = std::make_unique<TfrStatusProcesso>();
    b->SetTipoProcesso(prTipoStatus);
    b->SetCaption(prCaption);
    b->Mostra();
    return b.get();
}

void SetFinalizaBarra() {
    auto& b = BarraProcesso();
    if (!b) return;
    b->Fecha();
    // Pointers handed out by SetCriaBarra or BarraAtual dangle from here on.
    b.reset();
}

TfrStatusProcesso* BarraAtual() { return BarraProcesso().get(); }

}  // namespace ondrel
