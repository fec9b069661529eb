#pragma once
// The payroll indicators of the web product's dashboard derive from TClassDashboard_Folha; each
// answers its own class code, which is also the type of value it sends (BDCODTIPO of
// KRH_DASHBOARD_TTIPO_ARQ).
#include <string>

#include "framework/uClassDashboard.h"

namespace ondrel {

class TClassDashboard_Folha : public TClassDashboard {
public:
    using TClassDashboard::TClassDashboard;
    std::string ClassName() const override { return "TClassDashboard_Folha"; }
};

// The payroll cost: the month's pay-item values totalled per cost composition.
class TClassDashboard_CustoFolha : public TClassDashboard_Folha {
public:
    using TClassDashboard_Folha::TClassDashboard_Folha;
    std::string ClassName() const override { return "TClassDashboard_CustoFolha"; }
    int GetCodigoClasse() override { return 14; }
};

}  // namespace ondrel
