#pragma once
// Meal-voucher unit values by competence month (KRHF_BASE_TCONVREFEICAO_REF).
#include <string>

#include "unions_benefits/uKRHF_BASE_TCONVREFEICAO_REFDB.h"

namespace ondrel {

class TKRHF_BASE_TCONVREFEICAO_REFMGR : public TKRHF_BASE_TCONVREFEICAO_REF {
public:
    using TKRHF_BASE_TCONVREFEICAO_REF::TKRHF_BASE_TCONVREFEICAO_REF;
    std::string ClassName() const override { return "TKRHF_BASE_TCONVREFEICAO_REFMGR"; }
    // dataset "tbKRHF_BASE_TCONVREFEICAO_REF"; the Ref forms keyed by BDREF.
    static TKRHF_BASE_TCONVREFEICAO_REFMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRHF_BASE_TCONVREFEICAO_REFMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    static TKRHF_BASE_TCONVREFEICAO_REFMGR* CreateMgrRef(TComponent* prOwner, bool prCad);
    static TKRHF_BASE_TCONVREFEICAO_REFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad);
    // The unit values of one agreement, oldest month first.
    void SelectDados(int prCodigo);
    // With the agreement's description; 0: every agreement.
    void Select_Consulta(int prCODREF);
};

}  // namespace ondrel
