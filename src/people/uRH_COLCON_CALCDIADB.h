#pragma once
// Record of an employee's base salary by date (KRH_EMP_TCOLCON_CALCDIA): the salary rows of a date
// row, each with its reason and effect date.
#include "records/KRH_EMP_TCOLCON_CALCDIA.h"

namespace ondrel {

class TRH_COLCON_CALCDIA : public TTabela_KRH_EMP_TCOLCON_CALCDIA {
public:
    using TTabela_KRH_EMP_TCOLCON_CALCDIA::TTabela_KRH_EMP_TCOLCON_CALCDIA;

    // The salary is read and written as a floating-point value (stored as money).
    double GetSALBASECOL() { return FieldByName("BDSALBASECOL").AsFloat(); }
    void SetSALBASECOL(double prSALBASECOL) { FieldByName("BDSALBASECOL").SetAsFloat(prSALBASECOL); }
};

}  // namespace ondrel
