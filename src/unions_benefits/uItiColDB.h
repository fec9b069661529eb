#pragma once
// An itinerary an employee uses on a weekday, with the trip's time and the number of trips.
#include "records/KRHF_EMP_TITICOL.h"

namespace ondrel {

class TItiCol : public TTabela_KRHF_EMP_TITICOL {
public:
    using TTabela_KRHF_EMP_TITICOL::TTabela_KRHF_EMP_TITICOL;
    // The trip's time as hh:mm:ss.
    std::string GetHORARIOITF_Str() const;
};

}  // namespace ondrel
