#pragma once
// A row of KRH_BASE_TPLANOBLUESOFT (BlueSoft ERP export configuration).
#include "records/KRH_BASE_TPLANOBLUESOFT.h"

namespace ondrel {

class TKRH_BASE_TPLANOBLUESOFT : public TTabela_KRH_BASE_TPLANOBLUESOFT {
public:
    using TTabela_KRH_BASE_TPLANOBLUESOFT::TTabela_KRH_BASE_TPLANOBLUESOFT;
    std::string ClassName() const override { return "TKRH_BASE_TPLANOBLUESOFT"; }
};

}  // namespace ondrel
