#pragma once
// Older model: a dependant's link to a health-plan code over a range of months.
#include "records/KRH_EMP_DEP_PLASAUDE.h"

namespace ondrel {

class TVinculoDependenteConvenio : public TTabela_KRH_EMP_DEP_PLASAUDE {
public:
    using TTabela_KRH_EMP_DEP_PLASAUDE::TTabela_KRH_EMP_DEP_PLASAUDE;
};

}  // namespace ondrel
