#pragma once
// Answers of the cadastral qualification of employees.
#include "records/KRH_EMP_TCOLCON_QC.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_QC : public TTabela_KRH_EMP_TCOLCON_QC {
public:
    using TTabela_KRH_EMP_TCOLCON_QC::TTabela_KRH_EMP_TCOLCON_QC;
    std::string ClassName() const override { return "TKRH_EMP_TCOLCON_QC"; }
};

}  // namespace ondrel
