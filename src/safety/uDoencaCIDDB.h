#pragma once
// A disease by its ICD (CID) code.
#include "records/KRH_BASE_TDOENCAS.h"

namespace ondrel {

class TDoencaCID : public TTabela_KRH_BASE_TDOENCAS {
public:
    using TTabela_KRH_BASE_TDOENCAS::TTabela_KRH_BASE_TDOENCAS;
};

}  // namespace ondrel
