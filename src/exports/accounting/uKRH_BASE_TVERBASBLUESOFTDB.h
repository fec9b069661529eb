#pragma once
// A row of KRH_BASE_TVERBASBLUESOFT (BlueSoft ERP export configuration).
#include "records/KRH_BASE_TVERBASBLUESOFT.h"

namespace ondrel {

class TKRH_BASE_TVERBASBLUESOFT : public TTabela_KRH_BASE_TVERBASBLUESOFT {
public:
    using TTabela_KRH_BASE_TVERBASBLUESOFT::TTabela_KRH_BASE_TVERBASBLUESOFT;
    std::string ClassName() const override { return "TKRH_BASE_TVERBASBLUESOFT"; }
};

}  // namespace ondrel
