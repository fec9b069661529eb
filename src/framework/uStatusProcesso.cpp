/*
 * Passes the progress window's state to a single observer shared by all instances.
 */
#include "framework/uStatusProcesso.h"

namespace ondrel {

namespace {
std::function<void(const TfrStatusProcesso&)>& Observador() {
    static std::function<void(const TfrStatusProcesso&)> o;
    return o;
}
}  // namespace

void TfrStatusProcesso::SetObservador(std::function<void(const TfrStatusProcesso&)> prObservador) {
    Observador() = std::move(prObservador);
}

void TfrStatusProcesso::Atualiza() {
    // With no observer set, changes are kept but nobody is notified.
    if (Observador()) Observador()(*this);
}

}  // namespace ondrel
