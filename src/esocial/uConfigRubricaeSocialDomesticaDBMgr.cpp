/*
 * Creates the manager of KRH_BASE_TRUBRICAS_DOM on one of two data modules and sets the statement
 * that lists the table in BDCODIGO order.
 */
#include "esocial/uConfigRubricaeSocialDomesticaDBMgr.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TConfigRubricaeSocialDomesticaMGR* TConfigRubricaeSocialDomesticaMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TConfigRubricaeSocialDomesticaMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TRUBRICAS_DOM"),
                                      std::string("KRH_BASE_TRUBRICAS_DOM"), dtFireBird, tpTable, std::string(""));
}

bool TConfigRubricaeSocialDomesticaMGR::Inicializa() {
    // The base step runs first; its result is not looked at, so a normal return here is true in
    // every case.
    TConfigRubricaeSocialDomestica::Inicializa();
    return true;
}

void TConfigRubricaeSocialDomesticaMGR::Select_Consulta() {
    CommandText("select * from KRH_BASE_TRUBRICAS_DOM order by BDCODIGO", 0);
}

}  // namespace ondrel
