#pragma once
// A CIPA (accident-prevention committee) mandate of an employee: its number within the employee,
// start and end.
#include "records/KRH_EMP_TMANDCIPA.h"

namespace ondrel {

class TMandCipa : public TTabela_KRH_EMP_TMANDCIPA {
public:
    using TTabela_KRH_EMP_TMANDCIPA::TTabela_KRH_EMP_TMANDCIPA;
};

}  // namespace ondrel
