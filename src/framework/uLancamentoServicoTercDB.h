#pragma once
// The framework's record of the suite table KRH_BASE_TSERVTERC: the service entries of autonomous
// workers. The accessors are the table's; GetPercISS is the spelling the system's callers use for
// the ISS percentage.
#include "records/KRH_BASE_TSERVTERC.h"

namespace ondrel {

class TLancamentoServico : public TTabela_KRH_BASE_TSERVTERC {
public:
    using TTabela_KRH_BASE_TSERVTERC::TTabela_KRH_BASE_TSERVTERC;
    std::string ClassName() const override { return "TLancamentoServico"; }

    Currency GetPercISS() { return GetPERCISS(); }
};

}  // namespace ondrel
