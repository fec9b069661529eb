#pragma once
// Record of the fixed documents of an autonomous worker, their scanned images and the eSocial qualification status (KRH_BASE_TTERC_DOC): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_DOC.h"

namespace ondrel {

class TTerc_Doc : public TTabela_KRH_BASE_TTERC_DOC {
public:
    using TTabela_KRH_BASE_TTERC_DOC::TTabela_KRH_BASE_TTERC_DOC;
};

}  // namespace ondrel
