#pragma once
// Monthly alimony per company, person CPF and beneficiary CPF.
#include <string>

#include "records/KRH_EMP_TVALBENEF_DIRF_CPF.h"

namespace ondrel {

class TKRH_EMP_TVALBENEF_DIRF_CPFMGR : public TTabela_KRH_EMP_TVALBENEF_DIRF_CPF {
public:
    using TTabela_KRH_EMP_TVALBENEF_DIRF_CPF::TTabela_KRH_EMP_TVALBENEF_DIRF_CPF;
    std::string ClassName() const override { return "TKRH_EMP_TVALBENEF_DIRF_CPFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TVALBENEF_DIRF_CPF";
    // CreateMgr with post mode 0, CreateMgrFirst0 with post mode 3.
    static TKRH_EMP_TVALBENEF_DIRF_CPFMGR* CreateMgr(TComponent* AOwner, bool prCad);
    static TKRH_EMP_TVALBENEF_DIRF_CPFMGR* CreateMgrFirst0(TComponent* AOwner, bool prCad);
};

}  // namespace ondrel
