#pragma once
// Manager of the separate-calculation types (KRH_BASE_TTIPOCALCAVUL) on the catalogue data modules.
#include <string>

#include "calc/uKRH_BASE_TTIPOCALCAVULDB.h"

namespace ondrel {

class TKRH_BASE_TTIPOCALCAVULMGR : public TKRH_BASE_TTIPOCALCAVUL {
public:
    using TKRH_BASE_TTIPOCALCAVUL::TKRH_BASE_TTIPOCALCAVUL;
    std::string ClassName() const override { return "TKRH_BASE_TTIPOCALCAVULMGR"; }
    static TKRH_BASE_TTIPOCALCAVULMGR* CreateMgr(TComponent* prOwner, bool prCad);

    void Select_Calculo();
    // prCodTCA: a condition on BDCODTCA built by our own classes.
    void Select_Calculo_Geral(const std::string& prCodTCA);
    void Select_CalculoInd(int prCODCTA);
    void Select_Edit(int prCodCta);
    void Select_ProcessoLancamentoFA(int prCODCTA);
    void Select_Consulta();
    // BDCLAVER of the current row; empty when the dataset is not open or has no such column.
    std::string GetCLAVER();
};

}  // namespace ondrel
