#pragma once
// Manager of the calculation types (KRH_BASE_TCALCTIPO) on the catalogue data modules.
#include <string>

#include "calc/uCalcTipoDB.h"

namespace ondrel {

class TCalcTipoMGR : public TCalcTipo {
public:
    using TCalcTipo::TCalcTipo;
    std::string ClassName() const override { return "TCalcTipoMGR"; }
    static TCalcTipoMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The look-up of calculation types. Owned (through its owner) by a calculation-type search
    // edit of the income-tax kind: the types of the income-tax reports; of another kind: nothing
    // is run; any other owner: every type.
    void getConsultaCalcTipo();
    void Select_LancamentoPensaoDep(int prCodCTP);
};

}  // namespace ondrel
