#pragma once
// Revenue items of a month (KRH_EMP_TPBM_REC) and the sums of the revenue bases a calculation
// reads: one month, the months of the 13th salary and those of a 13th salary paid in a
// termination. The sums answer one row per company with BDCODEMP, BDBASEFAT (the months' total
// gross revenue, each month once) and BDBASE (the items' revenue subject to the contribution).
//
// prEmp of the sums is a condition on the unqualified column BDCODEMP written by our own callers
// (a list of companies, "BDCODEMP = 3", ...), or empty for every company.
#include <string>

#include "calc/uKRH_EMP_TPBM_RECDB.h"

namespace ondrel {

class TKRH_EMP_TPBM_RECMGR : public TKRH_EMP_TPBM_REC {
public:
    using TKRH_EMP_TPBM_REC::TKRH_EMP_TPBM_REC;
    std::string ClassName() const override { return "TKRH_EMP_TPBM_RECMGR"; }
    static TKRH_EMP_TPBM_RECMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The items of a company's month with the description of their revenue codes.
    void SelectConsultaItems(int prEmp, int prRef);
    // The month prRef alone: its total revenue and the sum of its items (a month without items
    // gives no row).
    void SelectBasesPBM(const std::string& prEmp, int prRef);
    // The 13th salary: from December of the year before to prRef, prRef itself left out when it
    // is a December.
    void SelectBasesPBM13Sal(const std::string& prEmp, int prRef);
    // The 13th salary of a termination: before 201507, from December of the year before up to the
    // month before prRef; from 201507 on, prRef alone. A branch is credited, besides its own
    // months, with those of its head office.
    void SelectBasesPBM13SalResc(const std::string& prEmp, int prRef);
};

}  // namespace ondrel
