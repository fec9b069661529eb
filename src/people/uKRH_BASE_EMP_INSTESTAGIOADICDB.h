#pragma once
// Record of an educational entity a company has added from a competence month on
// (KRH_BASE_EMP_INSTESTAGIOADIC).
#include "records/KRH_BASE_EMP_INSTESTAGIOADIC.h"

namespace ondrel {

class TKRH_BASE_EMP_INSTESTAGIOADIC : public TTabela_KRH_BASE_EMP_INSTESTAGIOADIC {
public:
    using TTabela_KRH_BASE_EMP_INSTESTAGIOADIC::TTabela_KRH_BASE_EMP_INSTESTAGIOADIC;
};

}  // namespace ondrel
