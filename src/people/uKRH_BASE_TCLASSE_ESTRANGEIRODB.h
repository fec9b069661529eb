#pragma once
// Record of a class of foreign workers (KRH_BASE_TCLASSE_ESTRANGEIRO), shared by every company.
#include "records/KRH_BASE_TCLASSE_ESTRANGEIRO.h"

namespace ondrel {

class TKRH_BASE_TCLASSE_ESTRANGEIRO : public TTabela_KRH_BASE_TCLASSE_ESTRANGEIRO {
public:
    using TTabela_KRH_BASE_TCLASSE_ESTRANGEIRO::TTabela_KRH_BASE_TCLASSE_ESTRANGEIRO;
};

}  // namespace ondrel
