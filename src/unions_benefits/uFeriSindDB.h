#pragma once
// A union holiday: day and month (text ddmm) and the vacations it applies to.
#include "records/KRHF_BASE_TFERISIND.h"

namespace ondrel {

class TFeriSind : public TTabela_KRHF_BASE_TFERISIND {
public:
    using TTabela_KRHF_BASE_TFERISIND::TTabela_KRHF_BASE_TFERISIND;
};

}  // namespace ondrel
