#pragma once
// Record of an employee's admission facts by competence month (KRH_EMP_TCOL_ADMREF): employment-
// link type, union membership and judicial permit.
#include "records/KRH_EMP_TCOL_ADMREF.h"

namespace ondrel {

class TRH_COL_ADMREF : public TTabela_KRH_EMP_TCOL_ADMREF {
public:
    using TTabela_KRH_EMP_TCOL_ADMREF::TTabela_KRH_EMP_TCOL_ADMREF;
};

}  // namespace ondrel
