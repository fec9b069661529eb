#pragma once
// Itinerary fares by competence month (KRHF_BASE_TITINERARIO_REF).
#include <string>

#include "unions_benefits/ukrhf_base_titinerario_refDB.h"

namespace ondrel {

class Tkrhf_base_titinerario_refMGR : public Tkrhf_base_titinerario_ref {
public:
    using Tkrhf_base_titinerario_ref::Tkrhf_base_titinerario_ref;
    std::string ClassName() const override { return "Tkrhf_base_titinerario_refMGR"; }
    // dataset "tbKRHF_BASE_TITINERARIO_REF"; the Ref forms keyed by BDREFERENCIA.
    static Tkrhf_base_titinerario_refMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static Tkrhf_base_titinerario_refMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    static Tkrhf_base_titinerario_refMGR* CreateMgrRef(TComponent* prOwner, bool prCad);
    static Tkrhf_base_titinerario_refMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad);
    // The fares of an itinerary (0 or less: of all), newest month first within an itinerary.
    void SelectDados(int prItinerario);
    // With the itinerary's description; 0: every itinerary.
    void Select_Consulta(int prCODITI);
};

}  // namespace ondrel
