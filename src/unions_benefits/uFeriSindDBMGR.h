#pragma once
// Union holidays (KRHF_BASE_TFERISIND): per union, day and month (text ddmm) and the vacations the
// holiday applies to.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRHF_BASE_TFERISIND.h"

namespace ondrel {

class TFeriSind : public TTabela_KRHF_BASE_TFERISIND {
public:
    using TTabela_KRHF_BASE_TFERISIND::TTabela_KRHF_BASE_TFERISIND;
};

class TFeriSindMGR : public TFeriSind {
public:
    using TFeriSind::TFeriSind;
    std::string ClassName() const override { return "TFeriSindMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbFeriSind".
    static TFeriSindMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The union holidays of the where condition (empty: all), by union and day-month.
    void Select_Calc(const std::string& prWhere);
};

}  // namespace ondrel
