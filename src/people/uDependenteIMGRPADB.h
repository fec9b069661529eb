#pragma once
// Record of the photo of an autonomous worker's dependent (KRH_BASE_TTERC_TDEP_IMG); the picture
// travels through the accessors as the field's text (the bytes as stored).
#include "records/KRH_BASE_TTERC_TDEP_IMG.h"

namespace ondrel {

class TDependenteIMGRPA : public TTabela_KRH_BASE_TTERC_TDEP_IMG {
public:
    using TTabela_KRH_BASE_TTERC_TDEP_IMG::TTabela_KRH_BASE_TTERC_TDEP_IMG;
};

}  // namespace ondrel
