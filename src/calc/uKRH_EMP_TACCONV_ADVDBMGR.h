#pragma once
// Manager of the lawyers of an agreement's process (KRH_EMP_TACCONV_ADV) on the company data modules.
#include <string>

#include "calc/uKRH_EMP_TACCONV_ADVDB.h"

namespace ondrel {

class TKRH_EMP_TACCONV_ADVMGR : public TKRH_EMP_TACCONV_ADV {
public:
    using TKRH_EMP_TACCONV_ADV::TKRH_EMP_TACCONV_ADV;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV_ADVMGR"; }
    static TKRH_EMP_TACCONV_ADVMGR* CreateMgr(TComponent* prOwner, bool prCad);

    void Select_Edit(int prCodEmp, int prCodAcConv);
};

}  // namespace ondrel
