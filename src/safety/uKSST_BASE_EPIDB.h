#pragma once
// Catalogue of individual protective equipment.
#include "records/KSST_BASE_EPI.h"

namespace ondrel {

class TKSST_BASE_EPI : public TTabela_KSST_BASE_EPI {
public:
    using TTabela_KSST_BASE_EPI::TTabela_KSST_BASE_EPI;
};

}  // namespace ondrel
