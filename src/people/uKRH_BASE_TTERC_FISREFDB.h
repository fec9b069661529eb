#pragma once
// Record of the sex, race and disabilities of an autonomous worker by competence month (KRH_BASE_TTERC_FISREF): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_FISREF.h"

namespace ondrel {

class TKRH_BASE_TTERC_FISREF : public TTabela_KRH_BASE_TTERC_FISREF {
public:
    using TTabela_KRH_BASE_TTERC_FISREF::TTabela_KRH_BASE_TTERC_FISREF;
};

}  // namespace ondrel
