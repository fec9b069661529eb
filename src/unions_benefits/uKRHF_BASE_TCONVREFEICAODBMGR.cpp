/*
 * Creates the manager of the meal-voucher agreements and gives it two reads, a list through the
 * _REF view and descriptions straight from the table.
 */
#include "unions_benefits/uKRHF_BASE_TCONVREFEICAODBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TKRHF_BASE_TCONVREFEICAOMGR* TKRHF_BASE_TCONVREFEICAOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRHF_BASE_TCONVREFEICAOMGR>(prOwner, prCad, "tbConvRefeicao", "KRHF_BASE_TCONVREFEICAO",
                                                         tpTable);
}

std::string TKRHF_BASE_TCONVREFEICAOMGR::GetSQLConsultaConvenioRefeicao() {
    return "select BDCODCONVREF, BDDESC, BDVALUNI from VW_KRHF_BASE_TCONVREFEICAO_REF order by BDCODCONVREF";
}

// Sets no competence itself, so the unit values follow the month the session already holds.
void TKRHF_BASE_TCONVREFEICAOMGR::getConsultaConvenioRefeicao() { CommandText(GetSQLConsultaConvenioRefeicao(), 0); }

void TKRHF_BASE_TCONVREFEICAOMGR::Select_Edit(int prCODCONVREF) {
    std::string wSQL = "select BDDESC from KRHF_BASE_TCONVREFEICAO";
    // Code 0 adds no filter and reads the descriptions of the whole table.
    if (prCODCONVREF != 0) wSQL += " where BDCODCONVREF = " + IntToStr(prCODCONVREF);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
