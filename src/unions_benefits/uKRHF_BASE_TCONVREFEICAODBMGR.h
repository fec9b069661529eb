#pragma once
// The meal-voucher agreements (KRHF_BASE_TCONVREFEICAO).
#include <string>

#include "unions_benefits/uKRHF_BASE_TCONVREFEICAODB.h"

namespace ondrel {

class TKRHF_BASE_TCONVREFEICAOMGR : public TKRHF_BASE_TCONVREFEICAO {
public:
    using TKRHF_BASE_TCONVREFEICAO::TKRHF_BASE_TCONVREFEICAO;
    std::string ClassName() const override { return "TKRHF_BASE_TCONVREFEICAOMGR"; }
    // dataset "tbConvRefeicao", post mode 0.
    static TKRHF_BASE_TCONVREFEICAOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Every agreement with its unit value of the session's month.
    static std::string GetSQLConsultaConvenioRefeicao();
    void getConsultaConvenioRefeicao();
    // The description of one agreement; 0: of all.
    void Select_Edit(int prCODCONVREF);
};

}  // namespace ondrel
