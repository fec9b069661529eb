#pragma once
// Pay-item plans of the time import (KRH_BASE_TPLACONFVERBAPONTO); new codes come from the
// application server.
#include <string>

#include "time/uKRH_BASE_TPLACONFVERBAPONTODB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TPLACONFVERBAPONTOMGR
    : public TMgrPonto<TKRH_BASE_TPLACONFVERBAPONTOMGR, TKRH_BASE_TPLACONFVERBAPONTO> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRH_BASE_TPLACONFVERBAPONTOMGR"; }
    static constexpr const char* kTabela = "KRH_BASE_TPLACONFVERBAPONTO";
    static constexpr const char* kDataSet = "tbPlaConfVerbaPonto";
    static constexpr TModulosPonto kModulos = TModulosPonto::RH;
    using TMgrPonto::CreateMgr;

    // One plan; 0: every plan.
    void Select_Consulta(int prCodPlano);
    static int GetCodigo_PlanoConfVerbaPonto();
};

}  // namespace ondrel
