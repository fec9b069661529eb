#pragma once
// Record of an employee's stability period entered one by one (KRH_EMP_TESTABILIDADE).
#include "records/KRH_EMP_TESTABILIDADE.h"

namespace ondrel {

class TEstabilidade : public TTabela_KRH_EMP_TESTABILIDADE {
public:
    using TTabela_KRH_EMP_TESTABILIDADE::TTabela_KRH_EMP_TESTABILIDADE;
    std::string ClassName() const override { return "TEstabilidade"; }

    bool GetDATAINICIO_IsNull() { return FN("BDDATAINICIO").IsNull(); }
    // An open stability has no last day.
    bool GetDATAFIM_IsNull() { return FN("BDDATAFIM").IsNull(); }
};

}  // namespace ondrel
