#pragma once
// The fare of an itinerary from a competence month on.
#include "records/KRHF_BASE_TITINERARIO_REF.h"

namespace ondrel {

class Tkrhf_base_titinerario_ref : public TTabela_KRHF_BASE_TITINERARIO_REF {
public:
    using TTabela_KRHF_BASE_TITINERARIO_REF::TTabela_KRHF_BASE_TITINERARIO_REF;
};

}  // namespace ondrel
