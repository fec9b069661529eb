/*
 * Builds the allocation-unit manager through TDAOFactory and hands it one of two selections: the
 * row of a single code, or the whole table in code order.
 */
#include "esocial/uTipoLotacaoDBMGR.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

TTipoLotacaoMGR* TTipoLotacaoMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TTipoLotacaoMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                      std::string("tbKRH_BASE_TTIPOLOTACAO"), std::string("KRH_BASE_TTIPOLOTACAO"), dtFireBird, tpTable, std::string());
}

bool TTipoLotacaoMGR::Inicializa() {
    TTipoLotacao::Inicializa();
    return true;
}

// The code is an int turned to text by IntToStr, so it joins the SQL without quoting.
void TTipoLotacaoMGR::Select_Edit(int prCodigo) { CommandText("select * from KRH_BASE_TTIPOLOTACAO where BDCODLOT = " + IntToStr(prCodigo), 0); }

void TTipoLotacaoMGR::GetConsulta() { CommandText("select * from KRH_BASE_TTIPOLOTACAO order by BDCODLOT", 0); }

}  // namespace ondrel
