#pragma once
// Union vacation rules (KRH_BASE_TSIND_FERIAS): per union and item, a condition formula, the window
// it is judged over and the vacation days it grants.
#include <string>

#include "unions_benefits/uSindFeriasDB.h"

namespace ondrel {

class TSindFeriasMGR : public TSindFerias {
public:
    using TSindFerias::TSindFerias;
    std::string ClassName() const override { return "TSindFeriasMGR"; }
    // Dataset "tbSind_Ferias": dmRHCadastro with post mode 0 when prCad, else dmRHConsulta with 3.
    static TSindFeriasMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The rules of the where condition (empty: all). The open rows are indexed by union and item,
    // so that a keyed search on the union walks that union's rules together.
    void SelectProcessoCalc(const std::string& prCodSind);
    // The rules of a union (0: every union).
    void SelectRegras(int prCodSindTra);
    // The rules with the union's name, by union and item (0: every union).
    void Select_Consulta(int prCodSind);
};

}  // namespace ondrel
