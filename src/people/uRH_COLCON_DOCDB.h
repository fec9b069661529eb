#pragma once
// Record of a contract's documents that do not change by competence month (KRH_EMP_TCOLCON_DOC):
// CPF, professional council registration and military reservist certificate. The PIS, the SUS card
// and the civil certificate of the table are read by queries, not through this record.
#include "records/KRH_EMP_TCOLCON_DOC.h"

namespace ondrel {

class TRH_COLCON_DOC : public TTabela_KRH_EMP_TCOLCON_DOC {
public:
    using TTabela_KRH_EMP_TCOLCON_DOC::TTabela_KRH_EMP_TCOLCON_DOC;

private:
    using TTabela_KRH_EMP_TCOLCON_DOC::GetPISCOL;
    using TTabela_KRH_EMP_TCOLCON_DOC::SetPISCOL;
    using TTabela_KRH_EMP_TCOLCON_DOC::GetSUS;
    using TTabela_KRH_EMP_TCOLCON_DOC::SetSUS;
};

}  // namespace ondrel
