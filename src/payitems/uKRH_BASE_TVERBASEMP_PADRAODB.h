#pragma once
// Record of the default company pay items (KRH_BASE_TVERBASEMP_PADRAO): the pay item of each
// category without a company.
#include "records/KRH_BASE_TVERBASEMP_PADRAO.h"

namespace ondrel {

class TKRH_BASE_TVERBASEMP_PADRAO : public TTabela_KRH_BASE_TVERBASEMP_PADRAO {
public:
    using TTabela_KRH_BASE_TVERBASEMP_PADRAO::TTabela_KRH_BASE_TVERBASEMP_PADRAO;
};

}  // namespace ondrel
