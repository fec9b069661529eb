#pragma once
// Further pay-item classifications of the types of averages (KRH_BASE_TMS_CLASS).
#include <string>

#include "unions_benefits/uKRH_BASE_TMS_CLASSDB.h"

namespace ondrel {

class TKRH_BASE_TMS_CLASSMGR : public TKRH_BASE_TMS_CLASS {
public:
    using TKRH_BASE_TMS_CLASS::TKRH_BASE_TMS_CLASS;
    std::string ClassName() const override { return "TKRH_BASE_TMS_CLASSMGR"; }
    // Dataset "tbKRH_BASE_TMS_CLASS", post mode 0 / 3; dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_BASE_TMS_CLASSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TMS_CLASSMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // A type's classifications with their pay items' descriptions for its editing grid; type 0
    // (a new type) gives the columns without rows.
    void SelectCadTipoMediasSind(int prCODTMS);
    // The classifications with the type's and pay item's descriptions (0: every type).
    void Select_Consulta(int prCODTMS);
    // One classification of a type (sequence 0: all of the type).
    void Select_Edit(int prCODTMS, int prCODTMSC);
    void Select_Medias();
    // True when the type has the classification.
    bool Select_TemClassificacao(int prCODTMS, const std::string& prClass);
};

}  // namespace ondrel
