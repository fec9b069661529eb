#pragma once
// The suite's automated processes (TPROCESSOSAUTOMATIZADOS) and their kinds
// (TTIPOPROCESSOSAUTOMATIZADOS): one by its code, for the code edits that name them.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/TPROCESSOSAUTOMATIZADOS.h"
#include "records/TTIPOPROCESSOSAUTOMATIZADOS.h"

namespace ondrel {

class TTTIPOPROCESSOSAUTOMATIZADOSMGR : public TTabela_TTIPOPROCESSOSAUTOMATIZADOS {
public:
    using TTabela_TTIPOPROCESSOSAUTOMATIZADOS::TTabela_TTIPOPROCESSOSAUTOMATIZADOS;
    std::string ClassName() const override { return "TTTIPOPROCESSOSAUTOMATIZADOSMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbTipoProcAutomatizado".
    static TTTIPOPROCESSOSAUTOMATIZADOSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The kind prCodigo (empty when there is none).
    void Select_Edit(int prCodigo);
};

class TTPROCESSOSAUTOMATIZADOSMGR : public TTabela_TPROCESSOSAUTOMATIZADOS {
public:
    using TTabela_TPROCESSOSAUTOMATIZADOS::TTabela_TPROCESSOSAUTOMATIZADOS;
    std::string ClassName() const override { return "TTPROCESSOSAUTOMATIZADOSMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbProcAutomatizado".
    static TTPROCESSOSAUTOMATIZADOSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The process prCodigo (empty when there is none).
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
