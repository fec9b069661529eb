/*
 * Serves the termination reasons table to searches, by single code or as the full list in code
 * order.
 */
#include "esocial/uMotRescESocialDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TMotRescESocialMGR* TMotRescESocialMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TMotRescESocialMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TMOTESOCIAL_RESC"), std::string("KRH_BASE_TMOTESOCIAL_RESC"), dtFireBird, tpTable, std::string());
}

bool TMotRescESocialMGR::Inicializa() {
    // Keeps the record class's setup, which this override would otherwise replace.
    TMotRescESocial::Inicializa();
    return true;
}

// Code 2 selects BDCODMOTESRESC = 2; the previous selection of this object is lost.
void TMotRescESocialMGR::Select_Edit(int prCodigo) { CommandText("select * from KRH_BASE_TMOTESOCIAL_RESC where BDCODMOTESRESC = " + IntToStr(prCodigo) + " order by BDCODMOTESRESC", 0); }

void TMotRescESocialMGR::GetConsulta() { CommandText("select * from KRH_BASE_TMOTESOCIAL_RESC order by BDCODMOTESRESC", 0); }

}  // namespace ondrel
