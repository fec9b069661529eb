#pragma once
// The alimony paid to each beneficiary month by month: the list with names and the selection the
// DIRF entry edit checks.
#include <string>

#include "govreports/dirf/uRH_VALBENEF_DIRFDB.h"

namespace ondrel {

class TRH_VALBENEF_DIRFMGR : public TRH_VALBENEF_DIRF {
public:
    using TRH_VALBENEF_DIRF::TRH_VALBENEF_DIRF;
    std::string ClassName() const override { return "TRH_VALBENEF_DIRFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbValBenef_Dirf"; post
    // mode 0.
    static TRH_VALBENEF_DIRFMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // The values with company, employee and beneficiary names (each code when not 0, the twelve
    // months of prAno when not 0), per employee the latest month first; the employee view reads prRef.
    void Select_Consulta(int prCodEmp, int prCodCol, int prCodBenef, int prAno, int prRef);
    static std::string GetSQLConsulta(int prCodEmp, int prCodCol, int prCodBenef, int prAno);
    void Select_Edit(int prCodEmp, int prCodCol, int prCodBenef, int prAnoMes);
};

}  // namespace ondrel
