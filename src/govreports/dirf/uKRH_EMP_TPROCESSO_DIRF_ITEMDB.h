#pragma once
// A monthly item of a DIRF judicial process of one employee.
#include "records/KRH_EMP_TPROCESSO_DIRF_ITEM.h"

namespace ondrel {

class TKRH_EMP_TPROCESSO_DIRF_ITEM : public TTabela_KRH_EMP_TPROCESSO_DIRF_ITEM {
public:
    using TTabela_KRH_EMP_TPROCESSO_DIRF_ITEM::TTabela_KRH_EMP_TPROCESSO_DIRF_ITEM;
};

}  // namespace ondrel
