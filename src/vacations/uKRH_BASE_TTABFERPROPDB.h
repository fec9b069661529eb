#pragma once
// Record of the proportional-vacation table (KRH_BASE_TTABFERPROP), a catalogue the host's vacation calculation reads.
#include "records/KRH_BASE_TTABFERPROP.h"

namespace ondrel {

class TKRH_BASE_TTABFERPROP : public TTabela_KRH_BASE_TTABFERPROP {
public:
    using TTabela_KRH_BASE_TTABFERPROP::TTabela_KRH_BASE_TTABFERPROP;
    std::string ClassName() const override { return "TKRH_BASE_TTABFERPROP"; }
};

}  // namespace ondrel
