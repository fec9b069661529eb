#pragma once
// A safety training of an employee. The receipt's getter is also spelled GetRecibo.
#include "records/KRH_EMP_TTREINAMENTO.h"

namespace ondrel {

class TKRH_EMP_TTREINAMENTO : public TTabela_KRH_EMP_TTREINAMENTO {
public:
    using TTabela_KRH_EMP_TTREINAMENTO::TTabela_KRH_EMP_TTREINAMENTO;
    std::string GetRecibo() const { return GetRECIBO(); }
};

}  // namespace ondrel
