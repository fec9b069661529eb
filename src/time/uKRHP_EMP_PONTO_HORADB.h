#pragma once
// The punches of a stored time-sheet day. The absence type doubles as the marked flag: -1 is a
// cell neither marked nor typed, and reads back as type 0, not marked.
#include "records/KRHP_EMP_PONTO_HORA.h"

namespace ondrel {

class TKRHP_EMP_PONTO_HORA : public TTabela_KRHP_EMP_PONTO_HORA {
public:
    using TTabela_KRHP_EMP_PONTO_HORA::TTabela_KRHP_EMP_PONTO_HORA;
    using TTabela_KRHP_EMP_PONTO_HORA::SetTIPOFALTA;

    // -1 when the punch is not marked and its type is 0, else the type.
    void SetTIPOFALTA(int prTIPOFALTA, bool prMarcado) {
        SetTIPOFALTA(!prMarcado && prTIPOFALTA == 0 ? -1 : prTIPOFALTA);
    }
    int GetTIPOFALTA() const {
        const int t = TTabela_KRHP_EMP_PONTO_HORA::GetTIPOFALTA();
        return t == -1 ? 0 : t;
    }
    bool GetMARCADO() const { return TTabela_KRHP_EMP_PONTO_HORA::GetTIPOFALTA() >= 0; }
};

}  // namespace ondrel
