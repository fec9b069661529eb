#pragma once
// Record of the history of an employee's special hourly wages (KRH_EMP_THIST_AUMHE).
#include "records/KRH_EMP_THIST_AUMHE.h"

namespace ondrel {

class THistAumentoHE : public TTabela_KRH_EMP_THIST_AUMHE {
public:
    using TTabela_KRH_EMP_THIST_AUMHE::TTabela_KRH_EMP_THIST_AUMHE;

    // The wages are read and written as floating-point values (stored as money).
    double GetSALBASEHAUMHE() { return FieldByName("BDSALBASEHAUMHE").AsFloat(); }
    void SetSALBASEHAUMHE(double prSALBASEHAUMHE) { FieldByName("BDSALBASEHAUMHE").SetAsFloat(prSALBASEHAUMHE); }
    double GetSALBASEANTHAUMHE() { return FieldByName("BDSALBASEANTHAUMHE").AsFloat(); }
    void SetSALBASEANTHAUMHE(double prSALBASEANTHAUMHE) { FieldByName("BDSALBASEANTHAUMHE").SetAsFloat(prSALBASEANTHAUMHE); }

    // The agreement flag works on the truth value ("TRUE"/"FALSE" in the column).
    bool GetCONVCOLETIVA() const { return TTabela_KRH_EMP_THIST_AUMHE::GetCONVCOLETIVA_Bool(); }
    void SetCONVCOLETIVA(bool prCONVCOLETIVA) { TTabela_KRH_EMP_THIST_AUMHE::SetCONVCOLETIVA_Bool(prCONVCOLETIVA); }

private:
    using TTabela_KRH_EMP_THIST_AUMHE::GetCONVCOLETIVA_Bool;
    using TTabela_KRH_EMP_THIST_AUMHE::SetCONVCOLETIVA_Bool;
};

}  // namespace ondrel
