#pragma once
// The indices by which unions correct the items of averages plans (KRH_BASE_TSINDTRAB_INDICES).
#include <string>

#include "unions_benefits/uKRH_BASE_TSINDTRAB_INDICESDB.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_INDICESMGR : public TKRH_BASE_TSINDTRAB_INDICES {
public:
    using TKRH_BASE_TSINDTRAB_INDICES::TKRH_BASE_TSINDTRAB_INDICES;
    std::string ClassName() const override { return "TKRH_BASE_TSINDTRAB_INDICESMGR"; }
    // Dataset "tbKRH_BASE_TSINDTRAB_INDICES", post mode 0 / 3; dmRHCadastro when prCad, else
    // dmRHConsulta.
    static TKRH_BASE_TSINDTRAB_INDICESMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TSINDTRAB_INDICESMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The entries with the union's name, the index's and the plan's descriptions, by union and
    // entry (0: every union).
    void Select_Consulta(int prCodSind);
    // The entries of a union (0: every union).
    void Select_Edit(int prCodSind);
};

}  // namespace ondrel
