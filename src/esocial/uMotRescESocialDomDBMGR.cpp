/*
 * Serves the table of domestic termination reasons, by single code or as the full list in code
 * order.
 */
#include "esocial/uMotRescESocialDomDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TMotRescESocialDomMGR* TMotRescESocialDomMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TMotRescESocialDomMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TMOTRESC_ES_DOM"), std::string("KRH_BASE_TMOTRESC_ES_DOM"), dtFireBird, tpTable, std::string());
}

bool TMotRescESocialDomMGR::Inicializa() {
    // The record class's setup must still run, so it is called by its qualified name.
    TMotRescESocialDom::Inicializa();
    return true;
}

// Code 4 selects BDCODMOTESDOM = 4, replacing the selection already open.
void TMotRescESocialDomMGR::Select_Edit(int prCodigo) { CommandText("select * from KRH_BASE_TMOTRESC_ES_DOM where BDCODMOTESDOM = " + IntToStr(prCodigo), 0); }

void TMotRescESocialDomMGR::GetConsulta() { CommandText("select * from KRH_BASE_TMOTRESC_ES_DOM order by BDCODMOTESDOM", 0); }

}  // namespace ondrel
