#pragma once
// Record of the SEFIP and eSocial categories and FGTS, RAT and transport percentages of an autonomous worker by competence month (KRHF_BASE_TTERC_FGTSGPS): typed access to the columns of the current row.
#include "records/KRHF_BASE_TTERC_FGTSGPS.h"

namespace ondrel {

class TTerc_FgtsGps : public TTabela_KRHF_BASE_TTERC_FGTSGPS {
public:
    using TTabela_KRHF_BASE_TTERC_FGTSGPS::TTabela_KRHF_BASE_TTERC_FGTSGPS;
};

}  // namespace ondrel
