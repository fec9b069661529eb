/*
 * Builds the manager through the DAO factory and opens its dataset with one of two selections, a
 * single key or the whole table in key order.
 */
#include "esocial/uRubricaESocialDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TRubricaESocialMGR* TRubricaESocialMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TRubricaESocialMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TRUBRICAESOCIAL"), std::string("KRH_BASE_TRUBRICAESOCIAL"), dtFireBird, tpTable, std::string());
}

bool TRubricaESocialMGR::Inicializa() {
    TRubricaESocial::Inicializa();
    return true;
}

// The key is an int, so the text joined to the SQL can hold nothing but a number.
void TRubricaESocialMGR::Select_Edit(int prCodigo) { CommandText("select * from KRH_BASE_TRUBRICAESOCIAL where BDCHAVE = " + IntToStr(prCodigo), 0); }

void TRubricaESocialMGR::GetConsulta() { CommandText("select * from KRH_BASE_TRUBRICAESOCIAL order by BDCHAVE", 0); }

}  // namespace ondrel
