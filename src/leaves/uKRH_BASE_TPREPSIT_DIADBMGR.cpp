/*
 * Queries the per-day rules of a situation type, stored by start date. Apart from GetPADRAO, the
 * methods run their statement on the manager itself, so each call replaces the rows left by the
 * one before. GetPADRAO takes the type code from the current row, so a rule must be loaded first.
 */
#include "leaves/uKRH_BASE_TPREPSIT_DIADBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

void TKRH_BASE_TPREPSIT_DIAMGR::Select_Edit(int prCodPrepSit) {
    CommandText("select * from KRH_BASE_TPREPSIT_DIA where BDCODSIT = " + IntToStr(prCodPrepSit), 0);
}

void TKRH_BASE_TPREPSIT_DIAMGR::Select_Consulta(int prCodSit) {
    // The inner join drops rules whose type has no catalogue row; the outer joins keep rules with
    // empty or unmatched codes, their descriptions null.
    CommandText(
        "select X.*, Y.BDDESCSIT, Z.BDDESCMFG BDDESCMFGENT, W.BDDESCMFG BDDESCMFGSAI, T.BDDESCMOTESSIT, V.BDDESCVER "
        "BDDESCVER15DIAS, V2.BDDESCVER, Y.BDPADRAO from KRH_BASE_TPREPSIT_DIA X join KRH_BASE_TPREPSIT Y on "
        "(Y.BDCODSIT = X.BDCODSIT) left outer join KRH_BASE_TMOTFGTS Z on (Z.BDCODMFG = X.BDCODMFGENT) left outer "
        "join KRH_BASE_TMOTFGTS W on (W.BDCODMFG = X.BDCODMFGSAI) left outer join KRH_BASE_TMOTESOCIAL_SIT T on "
        "(T.BDCODMOTESSIT = X.BDCODMOTESSIT) left outer join KRH_BASE_TVERBAS V on (V.BDCODVER = X.BDCODVER15DIAS) "
        "left outer join KRH_BASE_TVERBAS V2 on (V2.BDCODVER = X.BDCODVER) where X.BDCODSIT = " +
            IntToStr(prCodSit),
        0);
}

bool TKRH_BASE_TPREPSIT_DIAMGR::GetSituacaoAtual(int prCODSIT, TDateTime prDataAtual) {
    // The subquery finds the latest start not after the date and the join fetches its whole row:
    // with starts 1 January and 1 March, 15 February gives the January rule.
    CommandText(std::string("select SD.* from (select BDCODSIT,MAX(BDDATASTD) BDDATASTD from KRH_BASE_TPREPSIT_DIA ") +
                    "where BDCODSIT = " + IntToStr(prCODSIT) + " and BDDATASTD <= " +
                    datas_sql::DataMDA(prDataAtual) + " group by BDCODSIT) SIT " + "join " +
                    "KRH_BASE_TPREPSIT_DIA" +
                    " SD on (SD.BDCODSIT = SIT.BDCODSIT and SD.BDDATASTD = SIT.BDDATASTD) ",
                0);
    return !IsEmpty();
}

int TKRH_BASE_TPREPSIT_DIAMGR::GetMotivoESocial(int prCODSIT, TDateTime prDataSituacao) {
    CommandText("select first 1 BDCODMOTESSIT from KRH_BASE_TPREPSIT_DIA where BDCODSIT = " + IntToStr(prCODSIT) +
                    " and BDDATASTD <= " + datas_sql::DataMDA(prDataSituacao) + " order by BDDATASTD desc",
                0);
    return IsEmpty() ? 0 : FieldByName("BDCODMOTESSIT").AsInteger();
}

bool TKRH_BASE_TPREPSIT_DIAMGR::GetPADRAO() {
    // A separate query object leaves the manager's current rule row in place.
    std::unique_ptr<TSQLMGR> wSQL(TSQLMGR::CreateMgr(nullptr));
    wSQL->CommandText("select BDPADRAO from KRH_BASE_TPREPSIT where BDCODSIT = " + IntToStr(GetCODSIT()), 0);
    return !wSQL->IsEmpty() && UpperCase(Trim(wSQL->FieldByName("BDPADRAO").AsString())) == "TRUE";
}

bool TKRH_BASE_TPREPSIT_DIAMGR::PodeExcluirDadoDiario(int prCodSit) {
    CommandText(Format("select count(*) as BDTOT from KRH_BASE_TPREPSIT_DIA where BDCODSIT = %d", {prCodSit}), 0);
    // count(*) returns a row even without rules, so no empty check is needed; 0 or 1 gives false.
    return FieldByName("BDTOT").AsInteger() > 1;
}

}  // namespace ondrel
