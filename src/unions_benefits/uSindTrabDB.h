#pragma once
// A workers' union of the registry: name, address, contacts and the bank data of its contribution.
#include "records/KRH_BASE_TSINDTRAB.h"

namespace ondrel {

class TSindTrab : public TTabela_KRH_BASE_TSINDTRAB {
public:
    using TTabela_KRH_BASE_TSINDTRAB::TTabela_KRH_BASE_TSINDTRAB;
    // The notes column.
    std::string GetOBSSINTRAN() const { return GetOBSSINTRAB(); }
};

}  // namespace ondrel
