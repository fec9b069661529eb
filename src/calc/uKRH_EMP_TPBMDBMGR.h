#pragma once
// Months of revenue bases of employers that contribute on gross revenue (KRH_EMP_TPBM): the
// months of a company for the lookup screen and whether a month came from the online integration.
#include <string>

#include "calc/uKRH_EMP_TPBMDB.h"

namespace ondrel {

class TKRH_EMP_TPBMMGR : public TKRH_EMP_TPBM {
public:
    using TKRH_EMP_TPBM::TKRH_EMP_TPBM;
    std::string ClassName() const override { return "TKRH_EMP_TPBMMGR"; }
    // On the company data modules: the editing one when prCad.
    static TKRH_EMP_TPBMMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The months of one company (every company when prEmp is 0 or less), newest first, with the
    // company's name.
    void SelectConsulta(int prEmp);
    // True when the online integration wrote the company's month (TOL_PBM_TBLOCOP holds it).
    bool EhIntegracaoOnlineEscrita(int prEmp, int prRef);
};

}  // namespace ondrel
