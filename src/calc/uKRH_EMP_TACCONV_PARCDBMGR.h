#pragma once
// Manager of an agreement's installments (KRH_EMP_TACCONV_PARC) on the company data modules.
#include <string>

#include "calc/uKRH_EMP_TACCONV_PARCDB.h"

namespace ondrel {

class TKRH_EMP_TACCONV_PARCMGR : public TKRH_EMP_TACCONV_PARC {
public:
    using TKRH_EMP_TACCONV_PARC::TKRH_EMP_TACCONV_PARC;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV_PARCMGR"; }
    static TKRH_EMP_TACCONV_PARCMGR* CreateMgr(TComponent* prOwner, bool prCad);

    void Select_Edit(int prCodEmp, int prCodAcConv);
    // Ordered by company, agreement and installment.
    void Select_ConsultaGrid(int prCodemp, int prCodAcConv);
};

}  // namespace ondrel
