#pragma once
// Manager of the calculation plan's items (KRH_BASE_TCALCITENS) on the catalogue data modules.
#include <string>

#include "calc/uCalcItensDB.h"
#include "core/uRHTypes.h"

namespace ondrel {

class TCalcItensMGR : public TCalcItens {
public:
    using TCalcItens::TCalcItens;
    std::string ClassName() const override { return "TCalcItensMGR"; }
    static TCalcItensMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The plan's items with their type's and separate type's descriptions, of the calculation
    // types in the set (every type when none of 1 to 9 is in it).
    void SelectConsultaCalcItens(TTipoCalculosRH prTipoCalculos);
    std::string GetDESCTP();
};

}  // namespace ondrel
