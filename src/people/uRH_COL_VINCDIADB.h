#pragma once
// Record of the function, schedule and working-day data of an employee from a date on
// (KRH_EMP_TCOL_VINCDIA).
#include "records/KRH_EMP_TCOL_VINCDIA.h"

namespace ondrel {

class TRH_COL_VINCDIA : public TTabela_KRH_EMP_TCOL_VINCDIA {
public:
    using TTabela_KRH_EMP_TCOL_VINCDIA::TTabela_KRH_EMP_TCOL_VINCDIA;

    // The start of the rotation scale: the setter writes the stored column BDDATAINICIALESCALA;
    // the getter reads BDDATAINIESCALA, the scale start or the row's own date, which only
    // TRH_COL_VINCDIAMGR::SelectCadColDiaRH supplies.
    TDateTime GetDATAINIESCALA() {
        FDATAINIESCALA = FieldByName("BDDATAINIESCALA").AsDateTime();
        return FDATAINIESCALA;
    }
    void SetDATAINIESCALA(TDateTime prDATAINIESCALA) {
        FDATAINIESCALA = prDATAINIESCALA;
        SetDATAINICIALESCALA(prDATAINIESCALA);
    }

private:
    TDateTime FDATAINIESCALA;
};

}  // namespace ondrel
