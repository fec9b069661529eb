#pragma once
// The itinerary catalogue (KRHF_BASE_TITINERARIOS).
#include <string>

#include "unions_benefits/uItinerarioDB.h"

namespace ondrel {

class TItinerarioMGR : public TItinerario {
public:
    using TItinerario::TItinerario;
    std::string ClassName() const override { return "TItinerarioMGR"; }
    // dataset "tbItinerario", post mode 0.
    static TItinerarioMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Every itinerary with its fare of the workstation's month.
    void getConsultaItinerario();
    // The description of one itinerary; 0: of all.
    void Select_Edit(int prCODITI);
    // The itineraries with their fares of a month (0 or less: the workstation's month).
    void Select_ValeTransporte(int prRef);
};

}  // namespace ondrel
