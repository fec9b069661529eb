#pragma once
// The clock that pauses, timers and blocking waits run on, and the deadlines of the units below
// the string lists and the datasets (the file writer's look for leftovers): the system clock unless
// a host or a test sets another. The manual clock of the tests and the window timer are
// framework/uRelogio.h.
#include <cstdint>

#include "framework/DateUtils.h"

namespace ondrel {

class IRelogio {
public:
    virtual ~IRelogio() = default;
    virtual int64_t Milissegundos() = 0;   // monotonic, for deadlines and timers
    virtual TDateTime Agora() = 0;         // date and time of day
    virtual void Dorme(int prMs) = 0;      // blocking pause of the calling thread
};

// The machine's clock: steady time, the system's date and a real sleep.
class TRelogioSistema : public IRelogio {
public:
    int64_t Milissegundos() override;
    TDateTime Agora() override;
    void Dorme(int prMs) override;
};

// The clock in use; SetRelogio(nullptr) goes back to the system clock. Not owned.
IRelogio& Relogio();
void SetRelogio(IRelogio* prRelogio);

}  // namespace ondrel
