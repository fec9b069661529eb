#pragma once
// Pay items left out of the averages of a plan (KRH_BASE_VERBA_EXC_MEDIAS).
#include <string>

#include "core/uRHTypes.h"
#include "unions_benefits/uKRH_BASE_VERBA_EXC_MEDIASDB.h"

namespace ondrel {

class TKRH_BASE_VERBA_EXC_MEDIASMGR : public TKRH_BASE_VERBA_EXC_MEDIAS {
public:
    using TKRH_BASE_VERBA_EXC_MEDIAS::TKRH_BASE_VERBA_EXC_MEDIAS;
    std::string ClassName() const override { return "TKRH_BASE_VERBA_EXC_MEDIASMGR"; }
    // Dataset "tbKRH_BASE_VERBA_EXC_MEDIAS", post mode 0 / 3; dmRHCadastro when prCad, else
    // dmRHConsulta.
    static TKRH_BASE_VERBA_EXC_MEDIASMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_VERBA_EXC_MEDIASMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The head of the selects: the exclusions with the plan's description and the pay item's
    // classification and description.
    std::string fSQLCamposFromJoin();
    // The exclusions of a plan (0: every plan), by plan, kind of calculation and classification.
    void Select_Consulta(int prCODPMS);
    // The same for one kind of calculation.
    void Select_ConsultaTipoCalc(int prCODPMS, TTipoMediaSindExc prTIPOCALCIMS);
};

}  // namespace ondrel
