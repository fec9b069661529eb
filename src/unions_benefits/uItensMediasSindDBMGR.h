#pragma once
// Items of the averages plans (KRH_BASE_ITEMS_MEDIASSIND).
#include <string>

#include "unions_benefits/uItensMediasSindDB.h"

namespace ondrel {

class TItensMediasSindMGR : public TItensMediasSind {
public:
    using TItensMediasSind::TItensMediasSind;
    std::string ClassName() const override { return "TItensMediasSindMGR"; }
    // Dataset "tbItensMediasSind", post mode 0; dmRHCadastro when prCad, else dmRHConsulta.
    static TItensMediasSindMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The items with their plan, type and leave situation, by plan and item; a 0 leaves that side
    // unfiltered. The calculation-month flag is shown as "Sim" or empty.
    void Select_Consulta(int prCodPlano, int prCodItem);
    // The same for conditions on BDCODPMS and BDCODIMS (empty: unfiltered). The two forms give
    // BDTIPOCOLIMS and BDMESESIMS in opposite order.
    void Select_Consulta(const std::string& prPlanos, const std::string& prItens);
};

}  // namespace ondrel
