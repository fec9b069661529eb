#pragma once
// A witness of an accident report.
#include "records/KRH_EMP_TCAT_TESTEMUNHA.h"

namespace ondrel {

class TKRH_EMP_TCAT_TESTEMUNHA : public TTabela_KRH_EMP_TCAT_TESTEMUNHA {
public:
    using TTabela_KRH_EMP_TCAT_TESTEMUNHA::TTabela_KRH_EMP_TCAT_TESTEMUNHA;
};

}  // namespace ondrel
