#pragma once
// Supplementary pension funds (KRH_BASE_TCADPREVCOMP).
#include <string>

#include "unions_benefits/uKRH_BASE_TCADPREVCOMPDB.h"

namespace ondrel {

class TKRH_BASE_TCADPREVCOMPMGR : public TKRH_BASE_TCADPREVCOMP {
public:
    using TKRH_BASE_TCADPREVCOMP::TKRH_BASE_TCADPREVCOMP;
    std::string ClassName() const override { return "TKRH_BASE_TCADPREVCOMPMGR"; }
    // dataset "tbKRH_BASE_TCADPREVCOMP", post mode 0 / 3.
    static TKRH_BASE_TCADPREVCOMPMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TCADPREVCOMPMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // Writes a fund; its code decides between update and insert.
    void UpdateInsert_Tabela(int prCodigo, int prNatPrev, const std::string& prDescricao, const std::string& prCNPJ);
    void Select_Consulta();
    // The fund of that code (0 included).
    void Select_Edit(int prTipoPrevComplementar);
};

}  // namespace ondrel
