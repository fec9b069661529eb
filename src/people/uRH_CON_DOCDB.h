#pragma once
// Record of a contributor's documents (KRH_EMP_TCON_DOC): CPF, write-off, professional council,
// municipal registration and voter registration.
#include "records/KRH_EMP_TCON_DOC.h"

namespace ondrel {

class TRH_CON_DOC : public TTabela_KRH_EMP_TCON_DOC {
public:
    using TTabela_KRH_EMP_TCON_DOC::TTabela_KRH_EMP_TCON_DOC;
};

}  // namespace ondrel
