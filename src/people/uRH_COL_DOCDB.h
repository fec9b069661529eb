#pragma once
// Record of an employee's personal documents (KRH_EMP_TCOL_DOC): voter registration and the date
// of the first driving licence.
#include "records/KRH_EMP_TCOL_DOC.h"

namespace ondrel {

class TRH_COL_DOC : public TTabela_KRH_EMP_TCOL_DOC {
public:
    using TTabela_KRH_EMP_TCOL_DOC::TTabela_KRH_EMP_TCOL_DOC;
};

}  // namespace ondrel
