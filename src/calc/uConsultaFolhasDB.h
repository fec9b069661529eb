#pragma once
// Record of the stored normal-payroll results (KRHF_EMP_TFOLHANORMAL): one row per company,
// employee and competence month, with its settlement date and its FGTS, INSS, IRRF, family
// allowance and other bases.
#include <string>

#include "records/KRHF_EMP_TFOLHANORMAL.h"

namespace ondrel {

class TConsultaFolhas : public TTabela_KRHF_EMP_TFOLHANORMAL {
public:
    using TTabela_KRHF_EMP_TFOLHANORMAL::TTabela_KRHF_EMP_TFOLHANORMAL;
    std::string ClassName() const override { return "TConsultaFolhas"; }
};

}  // namespace ondrel
