#pragma once
// Record of the FGTS withdrawal codes (KRH_BASE_TSAQUE), a read-only catalogue.
#include "records/KRH_BASE_TSAQUE.h"

namespace ondrel {

class TSaque : public TTabela_KRH_BASE_TSAQUE {
public:
    using TTabela_KRH_BASE_TSAQUE::TTabela_KRH_BASE_TSAQUE;
    std::string ClassName() const override { return "TSaque"; }
};

}  // namespace ondrel
