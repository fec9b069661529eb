#pragma once
// Record of the derived situations (KRH_EMP_TSITCOL_DEC: a situation linked to an earlier one it
// derives from): typed access to the six columns of the current row.
#include "records/KRH_EMP_TSITCOL_DEC.h"

namespace ondrel {

class TKRH_EMP_TSITCOL_DEC : public TTabela_KRH_EMP_TSITCOL_DEC {
public:
    using TTabela_KRH_EMP_TSITCOL_DEC::TTabela_KRH_EMP_TSITCOL_DEC;
};

}  // namespace ondrel
