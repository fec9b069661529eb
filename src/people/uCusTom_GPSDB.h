#pragma once
// Record of the service takers' GPS and contribution data by competence month
// (KRH_BASE_TCUSTOM_GPS).
#include "records/KRH_BASE_TCUSTOM_GPS.h"

namespace ondrel {

class TCusTom_GPS : public TTabela_KRH_BASE_TCUSTOM_GPS {
public:
    using TTabela_KRH_BASE_TCUSTOM_GPS::TTabela_KRH_BASE_TCUSTOM_GPS;

    // The Simples Nacional option's column is written BDSimplesGpsTom; its accessors keep that
    // spelling.
    int GetSimplesGpsTom() const { return GetSIMPLESGPSTOM(); }
    void SetSimplesGpsTom(int prSimplesGpsTom) { SetSIMPLESGPSTOM(prSimplesGpsTom); }
};

}  // namespace ondrel
