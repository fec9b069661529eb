#pragma once
// Averages plans (KRH_BASE_PLANO_MEDIAS_SIND) and the copy of a plan's items into another plan.
#include <string>

#include "unions_benefits/uPlanoMediasSindDB.h"

namespace ondrel {

class TPlanoMediasSindMGR : public TPlanoMediasSind {
public:
    using TPlanoMediasSind::TPlanoMediasSind;
    std::string ClassName() const override { return "TPlanoMediasSindMGR"; }
    // Dataset "tbPlanoMediasSind", post mode 0; dmRHCadastro when prCad, else dmRHConsulta.
    static TPlanoMediasSindMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The plans by code (0: every plan).
    void Select_Consulta(int prCodPlano);
    // The plans of a condition on their columns (empty: every plan).
    void Select_Consulta(const std::string& prPlanos);
    // Replaces the items of plan prCodPlanoNovo by copies of those of prCodPlano (item numbers
    // kept). Target 0 is the highest existing plan (the screen saves the new plan first), or 1
    // when there is none. The delete and the insert share one transaction, and a target that is
    // the source itself is left as it is.
    void CopiaPlano(int prCodPlano, int prCodPlanoNovo);
};

}  // namespace ondrel
