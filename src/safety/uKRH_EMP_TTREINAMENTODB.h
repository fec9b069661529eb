#pragma once
// A safety training of an employee.
#include "records/KRH_EMP_TTREINAMENTO.h"

namespace ondrel {

class TKRH_EMP_TTREINAMENTO : public TTabela_KRH_EMP_TTREINAMENTO {
public:
    using TTabela_KRH_EMP_TTREINAMENTO::TTabela_KRH_EMP_TTREINAMENTO;
};

}  // namespace ondrel
