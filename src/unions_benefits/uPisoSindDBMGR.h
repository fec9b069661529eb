#pragma once
// Floor wages of a union by job function (KRH_BASE_TPISOSSIND).
#include <string>

#include "unions_benefits/upisoSindDB.h"

namespace ondrel {

class TPisoSindMGR : public TpisoSind {
public:
    using TpisoSind::TpisoSind;
    std::string ClassName() const override { return "TPisoSindMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbPisoSind"; post mode 0 / 3.
    static TPisoSindMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TPisoSindMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    // The floor wage of a union, plan and function among the open rows (those of the caller's
    // month; prRef is not searched); 0 when the rows hold none for exactly that function.
    double PisoSalarial(int prSind, int prCodPlaFuc, int prCodTFuc, int prRef);
    // The floor wages in force at a month, per union, plan and function; prSind: a condition on
    // BDCODSINTRAB (empty: every union).
    void SelectCalc(const std::string& prSind, int prReferencia);
    // The floor wages of one plan of a union entered for one month.
    void SelectPisos(int prSind, int prPlaFuc, int prRef);
    void DeletePisos(int prSind, int prPlaFuc, int prRef);
    // The grid of a union's floor wages with the functions' descriptions; plan 0: every plan, and
    // the function counts only with a plan.
    void SelectPisosGrid(int prSind, int prPlaFuc, int prFuc);
    void Select_Consulta(int prSind, int prPlaFuc, int prFuc);
};

}  // namespace ondrel
