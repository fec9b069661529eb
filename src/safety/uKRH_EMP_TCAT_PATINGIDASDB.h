#pragma once
// An injured body part of an accident report, with its laterality.
#include "records/KRH_EMP_TCAT_PATINGIDAS.h"

namespace ondrel {

class TKRH_EMP_TCAT_PATINGIDAS : public TTabela_KRH_EMP_TCAT_PATINGIDAS {
public:
    using TTabela_KRH_EMP_TCAT_PATINGIDAS::TTabela_KRH_EMP_TCAT_PATINGIDAS;
    int GetLATERALIDE() const { return GetLATERALIDADE(); }
};

}  // namespace ondrel
