#pragma once
// The accounting-module accounts of the companies: the configuration screen's rows and the
// exporters' reading of a company's row.
#include "exports/accounting/uConfKCONDB.h"

namespace ondrel {

class TConfKCONMGR : public TConfKCON {
public:
    using TConfKCON::TConfKCON;
    std::string ClassName() const override { return "TConfKCONMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_CONF_KCON".
    static TConfKCONMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // Every company's row for 0; otherwise the row of that company (none for a negative code).
    void SelectConsulta(int prCodEmp);
    void DeleteConfKCON(int prCodEmp);
};

}  // namespace ondrel
