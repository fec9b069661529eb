#pragma once
// Record of the termination and transfer settings (KRH_BASE_TPREPRESC): the generated accessors.
// The terminations themselves are built above the contract manager; the record and its manager
// live here because the transfer reasons derive from them.
#include "records/KRH_BASE_TPREPRESC.h"

namespace ondrel {

class TPrepResc : public TTabela_KRH_BASE_TPREPRESC {
public:
    using TTabela_KRH_BASE_TPREPRESC::TTabela_KRH_BASE_TPREPRESC;
};

}  // namespace ondrel
