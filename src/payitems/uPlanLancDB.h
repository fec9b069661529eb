#pragma once
// Record of the monthly entry sheet (KRHF_EMP_TPLANLANC): pay items that reach a payroll month
// without being recurring.
#include "records/KRHF_EMP_TPLANLANC.h"

namespace ondrel {

class TPlanLanc : public TTabela_KRHF_EMP_TPLANLANC {
public:
    using TTabela_KRHF_EMP_TPLANLANC::TTabela_KRHF_EMP_TPLANLANC;

    // Whether the current row has no entry date (the averages give rows without one).
    bool GetDATALANC_IsNull() const { return Coluna(FDataLancNula, "BDDATALANC").IsNull(); }

private:
    mutable TColunaCache FDataLancNula;
};

}  // namespace ondrel
