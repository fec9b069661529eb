#pragma once
// Record of the part-time vacation table (KRH_BASE_TTABFERPARCIAL), a catalogue the host's vacation calculation reads.
#include "records/KRH_BASE_TTABFERPARCIAL.h"

namespace ondrel {

class TKRH_BASE_TTABFERPARCIAL : public TTabela_KRH_BASE_TTABFERPARCIAL {
public:
    using TTabela_KRH_BASE_TTABFERPARCIAL::TTabela_KRH_BASE_TTABFERPARCIAL;
    std::string ClassName() const override { return "TKRH_BASE_TTABFERPARCIAL"; }
};

}  // namespace ondrel
