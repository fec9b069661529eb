#pragma once
// Notice rules of a union (KRH_BASE_TSIND_AVPREV).
#include <string>

#include "unions_benefits/uSindAvPrevDB.h"

namespace ondrel {

class TSindAvPrevMGR : public TSindAvPrev {
public:
    using TSindAvPrev::TSindAvPrev;
    std::string ClassName() const override { return "TSindAvPrevMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbAvSind"; post mode 0 / 3.
    static TSindAvPrevMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TSindAvPrevMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // The rules of the where condition (empty: every union).
    void Select_Calc(const std::string& prCodSind);
    void SelectAvisos(int prSind);
    void SelectAvisosSind(int prSind);
    // Deletes a union's rules and reopens on them.
    void DeleteAvisos(int prSind);
    // With the union's name; union 0: every union.
    void Select_Consulta(int prCodSind);
};

}  // namespace ondrel
