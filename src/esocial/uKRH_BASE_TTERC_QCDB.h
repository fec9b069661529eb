#pragma once
// Answers of the cadastral qualification of autonomous workers (third parties).
#include "records/KRH_BASE_TTERC_QC.h"

namespace ondrel {

class TKRH_BASE_TTERC_QC : public TTabela_KRH_BASE_TTERC_QC {
public:
    using TTabela_KRH_BASE_TTERC_QC::TTabela_KRH_BASE_TTERC_QC;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_QC"; }
};

}  // namespace ondrel
