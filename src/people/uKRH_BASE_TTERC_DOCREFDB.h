#pragma once
// Record of the documents of an autonomous worker by competence month (KRH_BASE_TTERC_DOCREF): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_DOCREF.h"

namespace ondrel {

class TKRH_BASE_TTERC_DOCREF : public TTabela_KRH_BASE_TTERC_DOCREF {
public:
    using TTabela_KRH_BASE_TTERC_DOCREF::TTabela_KRH_BASE_TTERC_DOCREF;
};

}  // namespace ondrel
