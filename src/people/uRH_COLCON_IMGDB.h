#pragma once
// Record of a contract's photo and scanned documents (KRH_EMP_TCOLCON_IMG); pictures travel
// through the accessors as the field's text (the bytes as stored).
#include "records/KRH_EMP_TCOLCON_IMG.h"

namespace ondrel {

class TRH_COLCON_IMG : public TTabela_KRH_EMP_TCOLCON_IMG {
public:
    using TTabela_KRH_EMP_TCOLCON_IMG::TTabela_KRH_EMP_TCOLCON_IMG;
};

}  // namespace ondrel
