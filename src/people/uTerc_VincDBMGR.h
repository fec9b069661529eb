#pragma once
// Manager of the link data of an autonomous worker by competence month (income tax, INSS agreement, CBO, class, union) (KRH_BASE_TTERC_VINC).
#include <string>

#include "people/uTerc_VincDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TTerc_VincMGR : public TMgrTercRH<TTerc_VincMGR, TTerc_Vinc, true> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TTerc_VincMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_VINC";
    static constexpr const char* kDataSet = "tbTerc_Vinc";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrRef;
    using TMgrTercRH::CreateMgrRefFirst0;

    // The link rows the calculation reads: each worker's row in force at the competence set on
    // the connection (VW_KRH_BASE_TTERC_VINC, the worker as BDCODCOL), restricted by prTerc, a
    // condition on the view's columns that our own classes write (blank: every worker).
    void Select_Calc(const std::string& prTerc);
    static std::string GetSQLCalc(const std::string& prTerc);
};

}  // namespace ondrel
