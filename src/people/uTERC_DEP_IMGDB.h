#pragma once
// The photo of an autonomous worker's dependent, for whoever binds it to the table or view of its
// choice; the picture travels through the accessors as the field's text.
#include "records/KRH_BASE_TTERC_TDEP_IMG.h"

namespace ondrel {

class TTERC_DEP_IMG : public TTabela_KRH_BASE_TTERC_TDEP_IMG {
public:
    using TTabela_KRH_BASE_TTERC_TDEP_IMG::TTabela_KRH_BASE_TTERC_TDEP_IMG;
};

}  // namespace ondrel
