#pragma once
// Values exported for the domestic employer's DAE guide (normal remuneration and family allowance by company, employee, competence and calculation type).
#include "records/KRH_BASE_TEXPDAE.h"

namespace ondrel {

class TKRH_BASE_TEXPDAE : public TTabela_KRH_BASE_TEXPDAE {
public:
    using TTabela_KRH_BASE_TEXPDAE::TTabela_KRH_BASE_TEXPDAE;
    std::string ClassName() const override { return "TKRH_BASE_TEXPDAE"; }
};

}  // namespace ondrel
