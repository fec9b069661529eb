#pragma once
// Manager of the standard calculation items (KRH_BASE_TCALCITENS_PADRAO) on the catalogue data
// modules, and the restore of the plan's items from them.
#include <string>

#include "calc/uKRH_BASE_TCALCITENS_PADRAODB.h"

namespace ondrel {

class TKRH_BASE_TCALCITENS_PADRAOMGR : public TKRH_BASE_TCALCITENS_PADRAO {
public:
    using TKRH_BASE_TCALCITENS_PADRAO::TKRH_BASE_TCALCITENS_PADRAO;
    std::string ClassName() const override { return "TKRH_BASE_TCALCITENS_PADRAOMGR"; }
    static TKRH_BASE_TCALCITENS_PADRAOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TCALCITENS_PADRAOMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void Select_Consulta(int prTipoCalc);
    void Select_Edit(int prTipoCalc, int prItemCalc);
    // Writes the standard items of the type (those prCodCit, a condition built by our own
    // classes, selects; every one when empty) over the plan's items of the same codes, with their
    // formulas when prOpcao is not 0 (otherwise an existing item keeps its formula). Each item
    // that fails is shown in the warning dialog and the others go on; true only when every item
    // was written and the user did not cancel.
    bool RestauraCalcItens(int prCodCtp, const std::string& prCodCit, int prOpcao);
};

}  // namespace ondrel
