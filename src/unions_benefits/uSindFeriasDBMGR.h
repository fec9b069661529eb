#pragma once
// Union vacation rules (KRH_BASE_TSIND_FERIAS): per union and item, a condition formula, the window
// it is judged over and the vacation days it grants.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_BASE_TSIND_FERIAS.h"

namespace ondrel {

class TSindFerias : public TTabela_KRH_BASE_TSIND_FERIAS {
public:
    using TTabela_KRH_BASE_TSIND_FERIAS::TTabela_KRH_BASE_TSIND_FERIAS;
};

class TSindFeriasMGR : public TSindFerias {
public:
    using TSindFerias::TSindFerias;
    std::string ClassName() const override { return "TSindFeriasMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbSindFerias".
    static TSindFeriasMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The rules of the where condition (empty: all), ordered by union and item.
    void SelectProcessoCalc(const std::string& prWhere);
};

}  // namespace ondrel
