#pragma once
// Record of the raise history of an employee's base salary (KRH_EMP_THIST_AUM).
#include "records/KRH_EMP_THIST_AUM.h"

namespace ondrel {

class THistAumento : public TTabela_KRH_EMP_THIST_AUM {
public:
    using TTabela_KRH_EMP_THIST_AUM::TTabela_KRH_EMP_THIST_AUM;

    // The salaries are read and written as floating-point values (stored as money).
    double GetSALBASEHAUM() { return FieldByName("BDSALBASEHAUM").AsFloat(); }
    void SetSALBASEHAUM(double prSALBASEHAUM) { FieldByName("BDSALBASEHAUM").SetAsFloat(prSALBASEHAUM); }
    double GetSALBASEANTHAUM() { return FieldByName("BDSALBASEANTHAUM").AsFloat(); }
    void SetSALBASEANTHAUM(double prSALBASEANTHAUM) { FieldByName("BDSALBASEANTHAUM").SetAsFloat(prSALBASEANTHAUM); }

    // The agreement flag works on the truth value ("TRUE"/"FALSE" in the column).
    bool GetCONVCOLETIVA() const { return TTabela_KRH_EMP_THIST_AUM::GetCONVCOLETIVA_Bool(); }
    void SetCONVCOLETIVA(bool prCONVCOLETIVA) { TTabela_KRH_EMP_THIST_AUM::SetCONVCOLETIVA_Bool(prCONVCOLETIVA); }

private:
    using TTabela_KRH_EMP_THIST_AUM::GetCONVCOLETIVA_Bool;
    using TTabela_KRH_EMP_THIST_AUM::SetCONVCOLETIVA_Bool;
};

}  // namespace ondrel
