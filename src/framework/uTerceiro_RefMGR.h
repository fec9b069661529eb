#pragma once
// The suite's third parties' data by competence month (TTERCEIRO_REF: name, CPF/CNPJ, address,
// contacts), one row from its month (BDREFEMP) until the next row of the same third party.
#include <string>

#include "records/TTERCEIRO_REF.h"

namespace ondrel {

class TTERCEIRO_REFMGR : public TTabela_TTERCEIRO_REF {
public:
    using TTabela_TTERCEIRO_REF::TTabela_TTERCEIRO_REF;
    std::string ClassName() const override { return "TTERCEIRO_REFMGR"; }
    // dmQEV when prCad, else dmQEVConsulta.
    static TTERCEIRO_REFMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Keyed by BDREFEMP; post mode tpFirst0 when editing. prDataModule, when given, binds the
    // manager to that module instead, so that its rows share the transaction of the other
    // managers a caller writes with them (a worker's HR tables).
    static TTERCEIRO_REFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad, const std::string& prDataModule = "");
};

}  // namespace ondrel
