#pragma once
// The pay-item map of the BlueSoft plans: which HR pay items each target item receives.
#include "exports/accounting/uKRH_BASE_TITENSBLUESOFTDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_BASE_TITENSBLUESOFTMGR : public TKRH_BASE_TITENSBLUESOFT {
public:
    using TKRH_BASE_TITENSBLUESOFT::TKRH_BASE_TITENSBLUESOFT;
    std::string ClassName() const override { return "TKRH_BASE_TITENSBLUESOFTMGR"; }
    static TKRH_BASE_TITENSBLUESOFTMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TITENSBLUESOFTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prPlano, int prItem);
    void Select_ConfigVerbas_BS(int prPlano, int prItem);
    void Select_Consulta_CadVerbasDePara(int prPlano, int prItem);
    // Replaces the pay items of one target item by the rows (BDCODVER) of the dataset, in one
    // script: on a failure the map stays as it was and the database's message is answered ("" when
    // all went in).
    std::string GravaVerbas(int prPlano, int prItem, TClientDataSet& prDados);
};

}  // namespace ondrel
