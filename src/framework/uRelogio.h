#pragma once
// The clock that pauses, timers and blocking waits run on, and the window timer of the runtime.
// Code that waits or schedules reads the clock set here (the system clock unless a host or a test
// sets another); timers fire when the host pumps them (ProcessaTimers, on its main thread) or
// when a manual clock is advanced past their due time. Nothing here starts a thread. The clock
// itself (IRelogio, Relogio, SetRelogio) is framework/uRelogioSistema.h.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uRelogioSistema.h"

namespace ondrel {

// A clock that moves only when told: Avanca fires every timer that falls due on the way, in due
// order; Dorme moves the time without firing timers (a blocking pause does not pump the loop)
// and then calls AoDormir, where a test may let a real program run for a moment.
class TRelogioManual : public IRelogio {
public:
    explicit TRelogioManual(TDateTime prInicio = 0);
    int64_t Milissegundos() override { return FMs; }
    TDateTime Agora() override;
    void Dorme(int prMs) override;
    void Avanca(int64_t prMs);
    std::function<void(int)> AoDormir;

private:
    TDateTime FInicio;
    int64_t FMs = 0;
};

// Window timer: while Enabled, OnTimer runs every Interval ms (counted from the moment it was
// enabled or its interval changed). As with the runtime's timer, enabling a running timer or
// setting the interval it already has changes nothing; disabling and enabling again restarts the
// count. A timer changed inside its own handler keeps the change.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner = nullptr);
    ~TTimer() override;
    std::string ClassName() const override { return "TTimer"; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool prValor);
    int Interval() const { return FInterval; }
    void SetInterval(int prMs);
    std::function<void(TTimer*)> OnTimer;

    int64_t Vencimento() const { return FVencimento; }
    void Dispara();   // runs the handler once and schedules the next tick

private:
    bool FEnabled = false;
    int FInterval = 1000;
    int64_t FVencimento = 0;
};

// Fires the timers due at the clock's present time (the host calls it from its message loop).
void ProcessaTimers();
// The enabled timer due first, or nullptr.
TTimer* ProximoTimer();

}  // namespace ondrel
