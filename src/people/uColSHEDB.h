#pragma once
// Record of an employee's special hourly wages by date (KRH_EMP_TCOL_SHE).
#include "records/KRH_EMP_TCOL_SHE.h"

namespace ondrel {

class TColSHE : public TTabela_KRH_EMP_TCOL_SHE {
public:
    using TTabela_KRH_EMP_TCOL_SHE::TTabela_KRH_EMP_TCOL_SHE;

    // The hourly value is read and written as a floating-point value (stored as money).
    double GetSALSHE() { return FieldByName("BDSALSHE").AsFloat(); }
    void SetSALSHE(double prSALSHE) { FieldByName("BDSALSHE").SetAsFloat(prSALSHE); }
};

}  // namespace ondrel
