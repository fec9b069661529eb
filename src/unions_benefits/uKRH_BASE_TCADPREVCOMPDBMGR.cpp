/*
 * Reads the pension funds, whole or by code, and writes them with a single statement that either
 * updates or inserts.
 */
#include "unions_benefits/uKRH_BASE_TCADPREVCOMPDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TKRH_BASE_TCADPREVCOMPMGR* TKRH_BASE_TCADPREVCOMPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRH_BASE_TCADPREVCOMPMGR>(prOwner, prCad, "tbKRH_BASE_TCADPREVCOMP",
                                                       "KRH_BASE_TCADPREVCOMP", tpTable);
}

// Differs from CreateMgr only in passing tpFirst0 instead of tpTable.
TKRH_BASE_TCADPREVCOMPMGR* TKRH_BASE_TCADPREVCOMPMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRH_BASE_TCADPREVCOMPMGR>(prOwner, prCad, "tbKRH_BASE_TCADPREVCOMP",
                                                       "KRH_BASE_TCADPREVCOMP", tpFirst0);
}

void TKRH_BASE_TCADPREVCOMPMGR::UpdateInsert_Tabela(int prCodigo, int prNatPrev, const std::string& prDescricao,
                                                    const std::string& prCNPJ) {
    // Without a matching clause Firebird compares the primary key, so the statement relies on the
    // table having one. When the fund exists, its description, CNPJ and BDNATPREV are overwritten,
    // so the caller must pass all of them, including those that did not change. QuotedStr makes
    // the texts SQL literals.
    CommandText(" update or insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCPREV, BDCNPJ, BDNATPREV)  values (" +
                    IntToStr(prCodigo) + ", " + QuotedStr(prDescricao) + ", " + QuotedStr(prCNPJ) + ", " +
                    IntToStr(prNatPrev) + ")",
                1);
}

void TKRH_BASE_TCADPREVCOMPMGR::Select_Consulta() { CommandText(" select * from KRH_BASE_TCADPREVCOMP ", 0); }

void TKRH_BASE_TCADPREVCOMPMGR::Select_Edit(int prTipoPrevComplementar) {
    CommandText(" select * from KRH_BASE_TCADPREVCOMP prev  where prev.BDCODCADPREV = " +
                    IntToStr(prTipoPrevComplementar),
                0);
}

}  // namespace ondrel
