/*
 * Supplies the clock in use through one process-wide pointer, falling back to the system clock
 * while that pointer is null.
 */
#include "framework/uRelogioSistema.h"

#include <chrono>
#include <thread>

namespace ondrel {

namespace {
TRelogioSistema& RelogioSistemaPadrao() {
    static TRelogioSistema r;
    return r;
}
IRelogio*& RelogioAtual() {
    static IRelogio* r = nullptr;
    return r;
}
}  // namespace

// Steady time does not jump when the system date is changed, so deadlines hold.
int64_t TRelogioSistema::Milissegundos() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
TDateTime TRelogioSistema::Agora() { return Now(); }
void TRelogioSistema::Dorme(int prMs) {
    if (prMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(prMs));
}

IRelogio& Relogio() { return RelogioAtual() ? *RelogioAtual() : RelogioSistemaPadrao(); }
// The caller must keep the clock alive while it is set.
void SetRelogio(IRelogio* prRelogio) { RelogioAtual() = prRelogio; }

}  // namespace ondrel
