/*
 * Creates managers over the monthly unit values and reads those values by agreement. The four
 * factories share one dataset and table name and differ in the helper and post mode; the Ref forms
 * also pass BDREF as key column.
 */
#include "unions_benefits/uKRHF_BASE_TCONVREFEICAO_REFDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

namespace {
const char* const kDataSet = "tbKRHF_BASE_TCONVREFEICAO_REF";
const char* const kTabela = "KRHF_BASE_TCONVREFEICAO_REF";
}  // namespace

TKRHF_BASE_TCONVREFEICAO_REFMGR* TKRHF_BASE_TCONVREFEICAO_REFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRHF_BASE_TCONVREFEICAO_REFMGR>(prOwner, prCad, kDataSet, kTabela, tpTable);
}
TKRHF_BASE_TCONVREFEICAO_REFMGR* TKRHF_BASE_TCONVREFEICAO_REFMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRHF_BASE_TCONVREFEICAO_REFMGR>(prOwner, prCad, kDataSet, kTabela, tpFirst0);
}
TKRHF_BASE_TCONVREFEICAO_REFMGR* TKRHF_BASE_TCONVREFEICAO_REFMGR::CreateMgrRef(TComponent* prOwner, bool prCad) {
    return beneficios::CriaRef<TKRHF_BASE_TCONVREFEICAO_REFMGR>(prOwner, prCad, kDataSet, kTabela, "BDREF");
}
TKRHF_BASE_TCONVREFEICAO_REFMGR* TKRHF_BASE_TCONVREFEICAO_REFMGR::CreateMgrRefFirst0(TComponent* prOwner,
                                                                                     bool prCad) {
    return beneficios::CriaRefFirst0<TKRHF_BASE_TCONVREFEICAO_REFMGR>(prOwner, prCad, kDataSet, kTabela, "BDREF");
}

// The code is filtered even when it is 0, which looks for an agreement coded 0 rather than listing
// them all.
void TKRHF_BASE_TCONVREFEICAO_REFMGR::SelectDados(int prCodigo) {
    CommandText("select * from KRHF_BASE_TCONVREFEICAO_REF  where BDCODCONVREF = " + IntToStr(prCodigo) +
                    " order by BDREF",
                0);
}

void TKRHF_BASE_TCONVREFEICAO_REFMGR::Select_Consulta(int prCODREF) {
    // The inner join drops unit values whose agreement has no catalogue row. No order is
    // requested, so the caller cannot count on month order as in SelectDados.
    std::string wSQL = "select RREF.*, REF.BDDESC from KRHF_BASE_TCONVREFEICAO_REF RREF join KRHF_BASE_TCONVREFEICAO "
                       "REF on (REF.BDCODCONVREF = RREF.BDCODCONVREF) ";
    if (prCODREF != 0) wSQL += " where RREF.BDCODCONVREF = " + IntToStr(prCODREF);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
