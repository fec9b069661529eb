#pragma once
// Record of an autonomous worker's dependent by competence month (KRH_BASE_TTERC_TDEP_REF): the
// kinship, name, birth date, CPF, invalidity and description in force from BDREFDPN.
#include "records/KRH_BASE_TTERC_TDEP_REF.h"

namespace ondrel {

class TKRH_BASE_TTERC_TDEP_REF : public TTabela_KRH_BASE_TTERC_TDEP_REF {
public:
    using TTabela_KRH_BASE_TTERC_TDEP_REF::TTabela_KRH_BASE_TTERC_TDEP_REF;
};

}  // namespace ondrel
