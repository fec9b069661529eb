/*
 * Builds the reading statements of the itinerary catalogue and hands them to CommandText; the two
 * fare reads go through a view and set the competence first.
 */
#include "unions_benefits/uItinerarioDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TItinerarioMGR* TItinerarioMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TItinerarioMGR>(prOwner, prCad, "tbItinerario", "KRHF_BASE_TITINERARIOS", tpTable);
}

void TItinerarioMGR::getConsultaItinerario() {
    // The statement names no month, so the one set here decides the fares and must come first.
    SetCompentencia(GetRefMicro());
    CommandText("select BDCODITI, BDDESCITI, BDEMPITI, BDLINHAITI, BDVEICULOITI, BDVALITI, BDCODOPER, BDCODLINHA  from "
                "VW_KRHF_BASE_TITINERARIOS_REF order by BDCODITI",
                0);
}

void TItinerarioMGR::Select_Edit(int prCODITI) {
    std::string wSQL = "select bdDESCITI from KRHF_BASE_TITINERARIOS";
    // Code 7 reads one row; 0 leaves the where out.
    if (prCODITI != 0) wSQL += " where BDCODITI = " + IntToStr(prCODITI);
    CommandText(wSQL, 0);
}

void TItinerarioMGR::Select_ValeTransporte(int prRef) {
    SetCompentencia(prRef <= 0 ? GetRefMicro() : prRef);
    CommandText("select * from VW_KRHF_BASE_TITINERARIOS_REF", 0);
}

}  // namespace ondrel
