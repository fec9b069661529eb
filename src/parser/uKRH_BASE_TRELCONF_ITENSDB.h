#pragma once
// Record of a row of a configurable report's columns (KRH_BASE_TRELCONF_ITENS): a pay item or a
// formula of a numbered column.
#include "records/KRH_BASE_TRELCONF_ITENS.h"

namespace ondrel {

class TKRH_BASE_TRELCONF_ITENS : public TTabela_KRH_BASE_TRELCONF_ITENS {
public:
    using TTabela_KRH_BASE_TRELCONF_ITENS::TTabela_KRH_BASE_TRELCONF_ITENS;
};

}  // namespace ondrel
