#pragma once
// Record of a dependent's photo (KRH_EMP_TDEP_IMG); the picture travels through the accessors
// as the field's text (the bytes as stored).
#include "records/KRH_EMP_TDEP_IMG.h"

namespace ondrel {

class TRH_DEP_IMG : public TTabela_KRH_EMP_TDEP_IMG {
public:
    using TTabela_KRH_EMP_TDEP_IMG::TTabela_KRH_EMP_TDEP_IMG;
};

}  // namespace ondrel
