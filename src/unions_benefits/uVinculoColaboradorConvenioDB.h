#pragma once
// Older model: an employee's link to a health-plan code over a range of months.
#include "records/KRH_EMP_COL_PLASAUDE.h"

namespace ondrel {

class TVinculoColaboradorConvenio : public TTabela_KRH_EMP_COL_PLASAUDE {
public:
    using TTabela_KRH_EMP_COL_PLASAUDE::TTabela_KRH_EMP_COL_PLASAUDE;
};

}  // namespace ondrel
