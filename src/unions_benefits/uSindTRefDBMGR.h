#pragma once
// A union's settings by competence month (KRH_BASE_TSINDTREF).
#include <string>

#include "unions_benefits/uSindTRefDB.h"

namespace ondrel {

class TSindTRefMGR : public TSindTRef {
public:
    using TSindTRef::TSindTRef;
    std::string ClassName() const override { return "TSindTRefMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbSindTRef".
    static TSindTRefMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Keyed by the competence column BDREFST.
    static TSindTRefMGR* CreateMgrRef(TComponent* prOwner, bool prCad);
    // The days of payment in advance of one union (0: every union) at a month.
    void Select_DiasAntecipados(int prCodSind, int prRef);
};

}  // namespace ondrel
