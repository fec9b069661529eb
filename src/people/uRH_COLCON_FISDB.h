#pragma once
// Record of a contract's social name, race and disability data by competence month
// (KRH_EMP_TCOLCON_FIS). The disability-quota flag BDCOTADEF is read and written as an integer (0
// or 1); the table keeps it so that the termination checks can also read it as a truth text.
#include "records/KRH_EMP_TCOLCON_FIS.h"

namespace ondrel {

class TRH_COLCON_FIS : public TTabela_KRH_EMP_TCOLCON_FIS {
public:
    using TTabela_KRH_EMP_TCOLCON_FIS::TTabela_KRH_EMP_TCOLCON_FIS;

    // Counts in the company's disability quota: 1 or 0 (0 when empty).
    int GetCOTADEF() const { return Coluna(FColCotaDef, "BDCOTADEF").AsInteger(); }
    void SetCOTADEF(int prCOTADEF) { Coluna(FColCotaDef, "BDCOTADEF").SetAsInteger(prCOTADEF); }

private:
    mutable TColunaCache FColCotaDef;
};

}  // namespace ondrel
