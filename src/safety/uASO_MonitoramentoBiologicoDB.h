#pragma once
// A biological monitoring result of a health certificate.
#include "records/KRH_EMP_TCOL_ASO_MONITBIO.h"

namespace ondrel {

class TASO_MonitoramentoBiologico : public TTabela_KRH_EMP_TCOL_ASO_MONITBIO {
public:
    using TTabela_KRH_EMP_TCOL_ASO_MONITBIO::TTabela_KRH_EMP_TCOL_ASO_MONITBIO;
};

}  // namespace ondrel
