#pragma once
#include <string>

#include "time/uKRHP_BASE_CONF_VERBADB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_BASE_CONF_VERBAMGR : public TMgrPonto<TKRHP_BASE_CONF_VERBAMGR, TKRHP_BASE_CONF_VERBA> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_BASE_CONF_VERBAMGR"; }

    static constexpr const char* kTabela = C_KRHP_BASE_CONF_VERBA;
    static constexpr const char* kDataSet = C_TBKRHP_BASE_CONF_VERBA;
    static constexpr TModulosPonto kModulos = TModulosPonto::Ponto;

    static TKRHP_BASE_CONF_VERBAMGR* CreateMgr(TComponent* prOwner, bool prCad) { return TMgrPonto::CreateMgr(prOwner, prCad); }
    using TMgrPonto::CreateMgrRefFirst0;

    // The pay items row of a pair that applies in a competence month: the latest one not after it,
    // or the pair's earliest when it has only later rows; none when the pair has no row.
    static std::string SQLConfRef(int prCodEmp, int prCodSinTrab, int prRef);
    void Select_ConfRef(int prCodEmp, int prCodSinTrab, int prRef);
};

}  // namespace ondrel
