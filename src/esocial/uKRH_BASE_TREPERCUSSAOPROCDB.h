#pragma once
// eSocial kinds of repercussion of labour lawsuits.
#include "records/KRH_BASE_TREPERCUSSAOPROC.h"

namespace ondrel {

class TKRH_BASE_TREPERCUSSAOPROC : public TTabela_KRH_BASE_TREPERCUSSAOPROC {
public:
    using TTabela_KRH_BASE_TREPERCUSSAOPROC::TTabela_KRH_BASE_TREPERCUSSAOPROC;
    std::string ClassName() const override { return "TKRH_BASE_TREPERCUSSAOPROC"; }
};

}  // namespace ondrel
