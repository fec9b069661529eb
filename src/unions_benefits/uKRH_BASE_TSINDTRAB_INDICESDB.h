#pragma once
// The index by which a union corrects an item of an averages plan.
#include "records/KRH_BASE_TSINDTRAB_INDICES.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_INDICES : public TTabela_KRH_BASE_TSINDTRAB_INDICES {
public:
    using TTabela_KRH_BASE_TSINDTRAB_INDICES::TTabela_KRH_BASE_TSINDTRAB_INDICES;
};

}  // namespace ondrel
