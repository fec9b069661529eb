#pragma once
// A transport-voucher itinerary of the catalogue with the fare of one trip.
#include "records/KRHF_BASE_TITINERARIOS.h"

namespace ondrel {

class TItinerario : public TTabela_KRHF_BASE_TITINERARIOS {
public:
    using TTabela_KRHF_BASE_TITINERARIOS::TTabela_KRHF_BASE_TITINERARIOS;
};

}  // namespace ondrel
