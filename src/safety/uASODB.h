#pragma once
// An occupational health certificate of an employee.
#include "records/KRH_EMP_TCOL_ASO.h"

namespace ondrel {

class TASO : public TTabela_KRH_EMP_TCOL_ASO {
public:
    using TTabela_KRH_EMP_TCOL_ASO::TTabela_KRH_EMP_TCOL_ASO;
};

}  // namespace ondrel
