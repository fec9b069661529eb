#pragma once
// Values of the union percentage tables by competence month (KRH_BASE_TSINDTRAB_PERCREF).
#include <string>

#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCREFDB.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_PERCREFMGR : public TKRH_BASE_TSINDTRAB_PERCREF {
public:
    using TKRH_BASE_TSINDTRAB_PERCREF::TKRH_BASE_TSINDTRAB_PERCREF;
    std::string ClassName() const override { return "TKRH_BASE_TSINDTRAB_PERCREFMGR"; }
    // Dataset "tbKRH_BASE_TSINDTRAB_PERCREF"; dmRHCadastro when prCad, else dmRHConsulta. The Ref
    // forms are keyed by BDREFSIN_P.
    static TKRH_BASE_TSINDTRAB_PERCREFMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TSINDTRAB_PERCREFMGR* CreateMgrRef(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TSINDTRAB_PERCREFMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TSINDTRAB_PERCREFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The values with their table's description, by table and month (0: every table).
    void Select_Consulta(int prCodSin_P);
    // The values of a table and month; a 0 leaves that side unfiltered.
    void Select_Edit(int prCodSin_P, int prRef);
};

}  // namespace ondrel
