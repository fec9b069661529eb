/*
 * Serves the leave reasons table to searches, by single code or as the full list in code order.
 */
#include "esocial/uMotSitESocialDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TMotSitESocialMGR* TMotSitESocialMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TMotSitESocialMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TMOTESOCIAL_SIT"), std::string("KRH_BASE_TMOTESOCIAL_SIT"), dtFireBird, tpTable, std::string());
}

bool TMotSitESocialMGR::Inicializa() {
    // Without this call the override would leave the record class's setup out.
    TMotSitESocial::Inicializa();
    return true;
}

// Code 3 selects BDCODMOTESSIT = 3, in place of this object's previous selection.
void TMotSitESocialMGR::Select_Edit(int prCodigo) { CommandText("select * from KRH_BASE_TMOTESOCIAL_SIT where BDCODMOTESSIT = " + IntToStr(prCodigo) + " order by BDCODMOTESSIT", 0); }

void TMotSitESocialMGR::GetConsulta() { CommandText("select * from KRH_BASE_TMOTESOCIAL_SIT order by BDCODMOTESSIT", 0); }

}  // namespace ondrel
