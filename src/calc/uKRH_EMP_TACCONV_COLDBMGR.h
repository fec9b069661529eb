#pragma once
// Manager of the employee contracts an agreement covers (KRH_EMP_TACCONV_COL) on the company data modules.
#include <string>

#include "calc/uKRH_EMP_TACCONV_COLDB.h"

namespace ondrel {

class TKRH_EMP_TACCONV_COLMGR : public TKRH_EMP_TACCONV_COL {
public:
    using TKRH_EMP_TACCONV_COL::TKRH_EMP_TACCONV_COL;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV_COLMGR"; }
    static TKRH_EMP_TACCONV_COLMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // Every row.
    void Select_Edit();
};

}  // namespace ondrel
