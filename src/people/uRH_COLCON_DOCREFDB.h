#pragma once
// Record of a contract's documents by competence month (KRH_EMP_TCOLCON_DOCREF): PIS, RG, RIC,
// RNE, professional body, work booklet and driving licence.
#include "records/KRH_EMP_TCOLCON_DOCREF.h"

namespace ondrel {

class TRH_COLCON_DOCREF : public TTabela_KRH_EMP_TCOLCON_DOCREF {
public:
    using TTabela_KRH_EMP_TCOLCON_DOCREF::TTabela_KRH_EMP_TCOLCON_DOCREF;
};

}  // namespace ondrel
