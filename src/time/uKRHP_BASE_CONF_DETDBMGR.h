#pragma once
#include <string>

#include "time/uKRHP_BASE_CONF_DETDB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_BASE_CONF_DETMGR : public TMgrPonto<TKRHP_BASE_CONF_DETMGR, TKRHP_BASE_CONF_DET> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_BASE_CONF_DETMGR"; }

    static constexpr const char* kTabela = C_KRHP_BASE_CONF_DET;
    static constexpr const char* kDataSet = C_TBKRHP_BASE_CONF_DET;
    static constexpr TModulosPonto kModulos = TModulosPonto::Ponto;

    static TKRHP_BASE_CONF_DETMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad);
    }
    using TMgrPonto::CreateMgrFirst0;
    using TMgrPonto::CreateMgrIntegracao;

    // For every band (kind, start hours) of the pair, its latest row not after the competence
    // month; a band whose rows all start later is absent.
    static std::string SQLConfRef(int prCodEmp, int prCodSinTrab, int prRef);
    void Select_ConfRef(int prCodEmp, int prCodSinTrab, int prRef);
};

}  // namespace ondrel
