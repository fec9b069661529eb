#pragma once
// Values exported for the domestic employer's DAE guide (normal remuneration and family allowance by company, employee, competence and calculation type).
#include <string>

#include "esocial/uKRH_BASE_TEXPDAEDB.h"

namespace ondrel {

class TKRH_BASE_TEXPDAEMGR : public TKRH_BASE_TEXPDAE {
public:
    using TKRH_BASE_TEXPDAE::TKRH_BASE_TEXPDAE;
    std::string ClassName() const override { return "TKRH_BASE_TEXPDAEMGR"; }
    // Dataset "tbKRH_BASE_TEXPDAE" on the catalogue modules (editing module when prCad); post mode tpTable.
    static TKRH_BASE_TEXPDAEMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The rows with the company's name (VW_TEMPRESAS_REF) and the employee's (VW_KRH_EMP_TCOLCON_CAD, when
    // there is one), of one company when prCodEmp > 0, by company and employee; the competence
    // context is the current reference month.
    void Select_Consulta(int prCodEmp);
};

}  // namespace ondrel
