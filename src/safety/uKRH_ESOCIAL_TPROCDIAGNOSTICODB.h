#pragma once
// An eSocial diagnostic procedure of occupational exams.
#include "records/KRH_ESOCIAL_TPROCDIAGNOSTICO.h"

namespace ondrel {

class TKRH_ESOCIAL_TPROCDIAGNOSTICO : public TTabela_KRH_ESOCIAL_TPROCDIAGNOSTICO {
public:
    using TTabela_KRH_ESOCIAL_TPROCDIAGNOSTICO::TTabela_KRH_ESOCIAL_TPROCDIAGNOSTICO;
};

}  // namespace ondrel
