#pragma once
// The register of DIRF judicial processes: the consultation with the revenue code's description
// and the code-search edit's selection by code.
#include <string>

#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRFDB.h"

namespace ondrel {

class TKRH_EMP_TPROCESSO_DIRFMGR : public TKRH_EMP_TPROCESSO_DIRF {
public:
    using TKRH_EMP_TPROCESSO_DIRF::TKRH_EMP_TPROCESSO_DIRF;
    std::string ClassName() const override { return "TKRH_EMP_TPROCESSO_DIRFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TPROCESSO_DIRF";
    // post mode 0.
    static TKRH_EMP_TPROCESSO_DIRFMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // Every process with the description of its revenue code.
    void Select_Consulta();
    void Select_Edit(int prCodPDirf);
    static const char* const kSQLConsulta;
};

}  // namespace ondrel
