#pragma once
// Record of the multiple-employment spans by CPF (KRHF_MVAUT), valid for every company. The
// modified flag reads true only for the exact text "TRUE".
#include "records/KRHF_MVAUT.h"

namespace ondrel {

class TKRHF_MVAUT : public TTabela_KRHF_MVAUT {
public:
    using TTabela_KRHF_MVAUT::TTabela_KRHF_MVAUT;

    bool GetMODIFICADO_Bool() const { return GetMODIFICADO() == "TRUE"; }
};

}  // namespace ondrel
