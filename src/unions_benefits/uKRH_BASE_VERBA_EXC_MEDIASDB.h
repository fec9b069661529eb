#pragma once
// A pay item left out of a plan's averages for a kind of calculation.
#include "records/KRH_BASE_VERBA_EXC_MEDIAS.h"

namespace ondrel {

class TKRH_BASE_VERBA_EXC_MEDIAS : public TTabela_KRH_BASE_VERBA_EXC_MEDIAS {
public:
    using TTabela_KRH_BASE_VERBA_EXC_MEDIAS::TTabela_KRH_BASE_VERBA_EXC_MEDIAS;
};

}  // namespace ondrel
