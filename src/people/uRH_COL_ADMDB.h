#pragma once
// Record of an employee's admission data (KRH_EMP_TCOL_ADM): what was agreed at admission, the
// registration books and the labour-court process that set the admission.
#include "records/KRH_EMP_TCOL_ADM.h"

namespace ondrel {

class TRH_COL_ADM : public TTabela_KRH_EMP_TCOL_ADM {
public:
    using TTabela_KRH_EMP_TCOL_ADM::TTabela_KRH_EMP_TCOL_ADM;

    // True when the labour-court process number, without "-" and "." and trimmed, is empty.
    bool IsEmpty_NUMEROPROCESSORT() const;
    // Clears the labour-process data of the current row: each flag set empties its column
    // (process number, admission date, registration number).
    void LimpaInfoRT(bool prNumeroProcesso, bool prNovaDataAdm, bool prMatricula);
};

}  // namespace ondrel
