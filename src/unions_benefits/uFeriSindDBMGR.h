#pragma once
// Union holidays (KRHF_BASE_TFERISIND): per union, day and month (text ddmm) and the vacations the
// holiday applies to. The rows of a union are read and deleted together.
#include <string>

#include "unions_benefits/uFeriSindDB.h"

namespace ondrel {

class TFeriSindMGR : public TFeriSind {
public:
    using TFeriSind::TFeriSind;
    std::string ClassName() const override { return "TFeriSindMGR"; }
    // dataset "tbFeriSind": dmRHCadastro with post mode 0 when prCad, else dmRHConsulta with 3.
    static TFeriSindMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TFeriSindMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // The union holidays of the where condition (empty: all), latest in the year first. A keyed
    // search on the union groups a union's rows.
    void Select_Calc(const std::string& prCodSind);
    void SelectFeri(int prSind);
    // One union's holidays, from January on.
    void SelectFeriSind(int prSind);
    // Deletes a union's holidays and reopens on them.
    void DeleteFeri(int prSind);
    // With the union's name; union 0: every union.
    void Select_Consulta(int prCodSind);
};

}  // namespace ondrel
