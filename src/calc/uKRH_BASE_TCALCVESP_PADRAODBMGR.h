#pragma once
// Manager of the standard mirror pay items of the calculation plan (KRH_BASE_TCALCVESP_PADRAO)
// on the catalogue data modules, and the restores of the plan's items and mirrors from the
// standard plan.
#include <string>
#include <vector>

#include "calc/uKRH_BASE_TCALCVESP_PADRAODB.h"

namespace ondrel {

class TfrStatusProcesso;

class TKRH_BASE_TCALCVESP_PADRAOMGR : public TKRH_BASE_TCALCVESP_PADRAO {
public:
    using TKRH_BASE_TCALCVESP_PADRAO::TKRH_BASE_TCALCVESP_PADRAO;
    std::string ClassName() const override { return "TKRH_BASE_TCALCVESP_PADRAOMGR"; }
    static TKRH_BASE_TCALCVESP_PADRAOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TCALCVESP_PADRAOMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void Select_Consulta(int prTipoCalc, int prItemCalc, int prVerbaBase);
    void Select_Edit(int prTipoCalc, int prItemCalc, int prCodItem, int prVerbaBase);
    // Replaces the plan's items of the types (every type when empty) by the standard ones, with
    // the standard mirrors (an item's mirrors go with it), in one transaction: a failure leaves
    // the plan as it was and is raised with the database's text.
    void RestauraEspelhosTipoCalculo(const std::vector<int>& prTipoCalc);
    // Adds the standard mirrors the plan lacks (matched by type, base and mirror pay item),
    // creating a missing plan item (matched by classification and description) once, all in one
    // transaction; a failure writes nothing and is raised.
    void RestauraSomenteEspelhosNaoExistentes(const std::vector<int>& prTipoCalc, TfrStatusProcesso* prStatusProcesso);
};

}  // namespace ondrel
