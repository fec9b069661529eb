#pragma once
// Monthly items of DIRF judicial processes kept per company and person CPF.
#include <string>

#include "records/KRH_EMP_TPROCESSO_DIRF_ITEM_CPF.h"

namespace ondrel {

class TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR : public TTabela_KRH_EMP_TPROCESSO_DIRF_ITEM_CPF {
public:
    using TTabela_KRH_EMP_TPROCESSO_DIRF_ITEM_CPF::TTabela_KRH_EMP_TPROCESSO_DIRF_ITEM_CPF;
    std::string ClassName() const override { return "TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TPROCESSO_DIRF_ITEM_CPF";
    // CreateMgr with post mode 0, CreateMgrFirst0 with post mode 3.
    static TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR* CreateMgr(TComponent* AOwner, bool prCad);
    static TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR* CreateMgrFirst0(TComponent* AOwner, bool prCad);
};

}  // namespace ondrel
