#pragma once
// A row of KRH_BASE_TITENSBLUESOFT (BlueSoft ERP export configuration).
#include "records/KRH_BASE_TITENSBLUESOFT.h"

namespace ondrel {

class TKRH_BASE_TITENSBLUESOFT : public TTabela_KRH_BASE_TITENSBLUESOFT {
public:
    using TTabela_KRH_BASE_TITENSBLUESOFT::TTabela_KRH_BASE_TITENSBLUESOFT;
    std::string ClassName() const override { return "TKRH_BASE_TITENSBLUESOFT"; }
};

}  // namespace ondrel
