/*
 * Reads the fares of itineraries by competence month and creates the data object for them in four
 * forms. The creators share one dataset name and one table name and differ in the helper and mode
 * they pass on; the two selects leave their rows on the object.
 */
#include "unions_benefits/ukrhf_base_titinerario_refDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

namespace {
const char* const kDataSetItinerarioRef = "tbKRHF_BASE_TITINERARIO_REF";
const char* const kTabelaItinerarioRef = "KRHF_BASE_TITINERARIO_REF";
}  // namespace

// Plain form, with tpTable; the form below differs from it only in passing tpFirst0.
Tkrhf_base_titinerario_refMGR* Tkrhf_base_titinerario_refMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<Tkrhf_base_titinerario_refMGR>(prOwner, prCad, kDataSetItinerarioRef, kTabelaItinerarioRef, tpTable);
}
Tkrhf_base_titinerario_refMGR* Tkrhf_base_titinerario_refMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<Tkrhf_base_titinerario_refMGR>(prOwner, prCad, kDataSetItinerarioRef, kTabelaItinerarioRef, tpFirst0);
}
// The two Ref forms also hand over BDREFERENCIA, the competence column of the table.
Tkrhf_base_titinerario_refMGR* Tkrhf_base_titinerario_refMGR::CreateMgrRef(TComponent* prOwner, bool prCad) {
    return beneficios::CriaRef<Tkrhf_base_titinerario_refMGR>(prOwner, prCad, kDataSetItinerarioRef, kTabelaItinerarioRef, "BDREFERENCIA");
}
Tkrhf_base_titinerario_refMGR* Tkrhf_base_titinerario_refMGR::CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
    return beneficios::CriaRefFirst0<Tkrhf_base_titinerario_refMGR>(prOwner, prCad, kDataSetItinerarioRef, kTabelaItinerarioRef,
                                                                    "BDREFERENCIA");
}

void Tkrhf_base_titinerario_refMGR::SelectDados(int prItinerario) {
    std::string wSQL = "select * from KRHF_BASE_TITINERARIO_REF";
    // For itinerary 7 the text becomes "... where bdcoditi = 7 order by ..."; 0 or a negative code
    // leaves the condition out.
    if (prItinerario > 0) wSQL += " where bdcoditi = " + IntToStr(prItinerario);
    CommandText(wSQL + " order by BDCODITI,BDREFERENCIA desc", 0);
}

void Tkrhf_base_titinerario_refMGR::Select_Consulta(int prCODITI) {
    // The inner join drops a fare whose itinerary is not registered. No order is set, so callers
    // can't count on one.
    std::string wSQL = "select RITI.*, ITI.BDDESCITI from KRHF_BASE_TITINERARIO_REF RITI join KRHF_BASE_TITINERARIOS "
                       "ITI on (ITI.BDCODITI = RITI.BDCODITI) ";
    if (prCODITI != 0) wSQL += " where RITI.BDCODITI = " + IntToStr(prCODITI);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
