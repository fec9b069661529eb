#pragma once
// Record of a contract's payroll options by competence month (KRH_EMP_TCOLCON_REF). The simplified
// income-tax deduction option is read and written as a truth value (no text accessor).
#include "records/KRH_EMP_TCOLCON_REF.h"

namespace ondrel {

class TRH_COLCON_REF : public TTabela_KRH_EMP_TCOLCON_REF {
public:
    using TTabela_KRH_EMP_TCOLCON_REF::TTabela_KRH_EMP_TCOLCON_REF;

    // Whether the employee uses the simplified monthly income-tax deduction ("TRUE" in any case).
    bool GetUTILIZADESCSIMPLIFICADO() const { return TTabela_KRH_EMP_TCOLCON_REF::GetUTILIZADESCSIMPLIFICADO_Bool(); }
    void SetUTILIZADESCSIMPLIFICADO(bool prUTILIZADESCSIMPLIFICADO) {
        TTabela_KRH_EMP_TCOLCON_REF::SetUTILIZADESCSIMPLIFICADO_Bool(prUTILIZADESCSIMPLIFICADO);
    }

private:
    using TTabela_KRH_EMP_TCOLCON_REF::GetUTILIZADESCSIMPLIFICADO_Bool;
    using TTabela_KRH_EMP_TCOLCON_REF::SetUTILIZADESCSIMPLIFICADO_Bool;
};

}  // namespace ondrel
