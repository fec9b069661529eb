/*
 * Keeps a list of the live timers and fires those that have fallen due on the clock Relogio()
 * returns. Two paths drive them: ProcessaTimers fires a due timer at most once per call, while
 * TRelogioManual::Avanca steps its time from one due moment to the next.
 */
#include "framework/uRelogio.h"

#include <algorithm>
#include <vector>

#include "framework/DateUtils.h"

namespace ondrel {

namespace {
std::vector<TTimer*>& TimersVivos() {
    static std::vector<TTimer*> v;
    return v;
}
}  // namespace

TRelogioManual::TRelogioManual(TDateTime prInicio) : FInicio(prInicio == 0 ? Now() : prInicio) {}
// A TDateTime counts days, so 43200000 ms adds 0.5.
TDateTime TRelogioManual::Agora() { return FInicio + double(FMs) / 86400000.0; }
void TRelogioManual::Dorme(int prMs) {
    if (prMs > 0) FMs += prMs;
    // Called for a zero or negative pause too, though the time then stays put.
    if (AoDormir) AoDormir(prMs);
}
// With a 1000 ms timer enabled at 0, Avanca(2500) fires it at 1000 and 2000 and ends at 2500. This
// clock must be the one in use, because Dispara reschedules from Relogio().
void TRelogioManual::Avanca(int64_t prMs) {
    const int64_t fim = FMs + prMs;
    for (;;) {
        TTimer* t = ProximoTimer();
        if (!t || t->Vencimento() > fim) break;
        // An overdue timer must not turn the time back.
        FMs = std::max(FMs, t->Vencimento());
        t->Dispara();
    }
    FMs = std::max(FMs, fim);   // a blocking pause inside a handler has already moved past it
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) { TimersVivos().push_back(this); }
TTimer::~TTimer() {
    auto& v = TimersVivos();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
void TTimer::SetEnabled(bool prValor) {
    if (prValor == FEnabled) return;   // enabling a running timer does not restart its count
    FEnabled = prValor;
    // At least 1 ms: with an interval of 0 the timer would stay due and Avanca would never end.
    if (FEnabled) FVencimento = Relogio().Milissegundos() + std::max(1, FInterval);
}
void TTimer::SetInterval(int prMs) {
    if (prMs == FInterval) return;
    FInterval = prMs;
    if (FEnabled) FVencimento = Relogio().Milissegundos() + std::max(1, FInterval);
}
void TTimer::Dispara() {
    // The next tick counts from now; a handler that stops or restarts the timer wins.
    FVencimento = Relogio().Milissegundos() + std::max(1, FInterval);
    if (OnTimer) OnTimer(this);
}

// On equal due times the timer created first wins.
TTimer* ProximoTimer() {
    TTimer* melhor = nullptr;
    for (TTimer* t : TimersVivos())
        if (t->Enabled() && (!melhor || t->Vencimento() < melhor->Vencimento())) melhor = t;
    return melhor;
}

void ProcessaTimers() {
    // Read once, so a timer rescheduled during the pass waits for a later call.
    const int64_t agora = Relogio().Milissegundos();
    std::vector<TTimer*> devidos;
    for (TTimer* t : TimersVivos())
        if (t->Enabled() && t->Vencimento() <= agora) devidos.push_back(t);
    std::stable_sort(devidos.begin(), devidos.end(),
                     [](TTimer* a, TTimer* b) { return a->Vencimento() < b->Vencimento(); });
    for (TTimer* t : devidos) {
        auto& v = TimersVivos();
        // An earlier handler may have destroyed, stopped or rescheduled this timer, so its
        // presence in the list is checked before the pointer is used.
        if (std::find(v.begin(), v.end(), t) != v.end() && t->Enabled() && t->Vencimento() <= agora) t->Dispara();
    }
}

}  // namespace ondrel
