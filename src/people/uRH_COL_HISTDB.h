#pragma once
// Record of an employee's foreign birth, naturalisation, residence and taxation abroad and
// retirement date (KRH_EMP_TCOL_HIST). The retirement date BDDTAPOSENT is read and written as
// DTAPOSENTADORIA.
#include "records/KRH_EMP_TCOL_HIST.h"

namespace ondrel {

class TRH_COL_HIST : public TTabela_KRH_EMP_TCOL_HIST {
public:
    using TTabela_KRH_EMP_TCOL_HIST::TTabela_KRH_EMP_TCOL_HIST;

    // The retirement date (column BDDTAPOSENT).
    TDateTime GetDTAPOSENTADORIA() const { return GetDTAPOSENT(); }
    void SetDTAPOSENTADORIA(TDateTime prDTAPOSENTADORIA) { SetDTAPOSENT(prDTAPOSENTADORIA); }
    // Writes the truth value into the field itself (the field's own text of it, not the
    // "TRUE"/"FALSE" of the plain setter); the _Bool getter reads it back in any letter case.
    void SetNATURALIZADOCOL_Bool(bool prNATURALIZADOCOL) {
        FieldByName("BDNATURALIZADOCOL").SetAsBoolean(prNATURALIZADOCOL);
    }

private:
    using TTabela_KRH_EMP_TCOL_HIST::GetDTAPOSENT;
    using TTabela_KRH_EMP_TCOL_HIST::SetDTAPOSENT;
};

}  // namespace ondrel
