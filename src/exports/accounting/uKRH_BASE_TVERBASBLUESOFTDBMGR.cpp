/*
 * Builds the queries over the target items of the BlueSoft plans. BDTIPOVERBS splits the items:
 * type 1 is read by the FGTS selects, type 2 by the INSS selects, and the pay-item select takes
 * whatever is not type 1. The selects ending in 0 return no rows but keep the columns of their
 * counterparts.
 */
#include "exports/accounting/uKRH_BASE_TVERBASBLUESOFTDBMGR.h"

#include "exports/accounting/uBlueSoftConfig.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// The caller passes the connector because the condition may open the where clause or extend one:
// plan 3 with " and " gives " and VBS.BDCODPLABS = 3". Plan 0 gives an empty string, so the
// connector must never be written in the caller's own text.
std::string FiltroPlanoBS(const char* prAlias, int prPlano, const char* prConector) {
    return prPlano != 0 ? std::string(prConector) + prAlias + ".BDCODPLABS = " + IntToStr(prPlano) : std::string();
}

const char* const kColunasFGTSBS = "VBS.BDCODIGOBS, VBS.BDFGTSFNBS, VBS.BDFGTSFEBD, VBS.BDFGTS13BS";
// INSS items keep their three flags in the same BDFGTS columns as FGTS items. The aliases give
// them INSS names, so code reading this result must ask for BDINSSFNBS and not BDFGTSFNBS.
const char* const kColunasINSSBS =
    "VBS.BDCODIGOBS, VBS.BDFGTSFNBS AS BDINSSFNBS, VBS.BDFGTSFEBD AS BDINSSFEBD, VBS.BDFGTS13BS AS BDINSS13BS";

}  // namespace

TKRH_BASE_TVERBASBLUESOFTMGR* TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return bluesoft::CriaMgr<TKRH_BASE_TVERBASBLUESOFTMGR>(prOwner, prCad, "KRH_BASE_TVERBASBLUESOFT", tpTable);
}
TKRH_BASE_TVERBASBLUESOFTMGR* TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return bluesoft::CriaMgr<TKRH_BASE_TVERBASBLUESOFTMGR>(prOwner, prCad, "KRH_BASE_TVERBASBLUESOFT", tpFirst0);
}
bool TKRH_BASE_TVERBASBLUESOFTMGR::Inicializa() {
    TKRH_BASE_TVERBASBLUESOFT::Inicializa();
    return true;
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_Consulta(int prPlano) {
    CommandText("select VBS.BDCODPLABS, VBS.BDCODVERBS, VBS.BDDESCVERBS, VBS.BDTIPOVERBS, VBS.BDCODIGOBS, "
                "VBS.BDFGTSFNBS, VBS.BDFGTSFEBD, VBS.BDFGTS13BS, PBS.BDDESCPLABS from KRH_BASE_TVERBASBLUESOFT VBS "
                "left join KRH_BASE_TPLANOBLUESOFT PBS on (PBS.BDCODPLABS = VBS.BDCODPLABS)" +
                    FiltroPlanoBS("VBS", prPlano, " where ") + " order by VBS.BDCODPLABS,VBS.BDCODVERBS",
                0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_Edit(int prPlano, int prItem) {
    std::string sql = "select VBS.BDCODPLABS, VBS.BDCODVERBS, VBS.BDDESCVERBS from KRH_BASE_TVERBASBLUESOFT VBS" +
                      FiltroPlanoBS("VBS", prPlano, " where ");
    // The item condition starts with " and " and needs the where that the plan filter writes;
    // without a plan the statement would be malformed.
    if (prPlano != 0 && prItem != 0) sql += " and VBS.BDCODVERBS = " + IntToStr(prItem);
    CommandText(sql, 0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_ExportacaoVerbas(int prPlano) {
    // COALESCE keeps items whose type is null, since a bare null <> 1 is not true in SQL and would
    // drop them. Type 2 items pass as well. The inner join gives one row per mapped pay item: an
    // item with three gives three rows, one with none gives no row.
    CommandText("select VBS.BDCODIGOBS, IBS.BDCODVER, VER.BDCLAVER, VED.BDTIPOCODVER from KRH_BASE_TVERBASBLUESOFT VBS "
                "join KRH_BASE_TITENSBLUESOFT IBS on (IBS.BDCODPLABS = VBS.BDCODPLABS and IBS.BDCODVERBS = "
                "VBS.BDCODVERBS) left join KRH_BASE_TVERBAS VER on (VER.BDCODVER = IBS.BDCODVER) "
                "left join VW_TVERBAS_EDIT VED on (VED.BDCODVER = IBS.BDCODVER) "
                "where COALESCE(VBS.BDTIPOVERBS, 0) <> 1" + FiltroPlanoBS("VBS", prPlano, " and "),
                0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_ExportacaoFGTS(int prPlano) {
    CommandText(std::string("select ") + kColunasFGTSBS + " from KRH_BASE_TVERBASBLUESOFT VBS where VBS.BDTIPOVERBS = 1" +
                    FiltroPlanoBS("VBS", prPlano, " and "),
                0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_ExportacaoINSS(int prPlano) {
    CommandText(std::string("select ") + kColunasINSSBS + " from KRH_BASE_TVERBASBLUESOFT VBS where VBS.BDTIPOVERBS = 2" +
                    FiltroPlanoBS("VBS", prPlano, " and "),
                0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_ExportacaoFGTS0() {
    CommandText(std::string("select first 0 ") + kColunasFGTSBS + " from KRH_BASE_TVERBASBLUESOFT VBS", 0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_ExportacaoINSS0() {
    CommandText(std::string("select first 0 ") + kColunasINSSBS + " from KRH_BASE_TVERBASBLUESOFT VBS", 0);
}

void TKRH_BASE_TVERBASBLUESOFTMGR::Select_ExportacaoHolerite(int prPlano) {
    // Here a plan of 0 or less returns an empty result with the same columns, unlike the other
    // selects of this class that take a plan, where 0 means every plan.
    CommandText(std::string("select ") + (prPlano <= 0 ? "first 0 " : "") +
                    "VBS.BDCODIGOBS, IBS.BDCODVER, VBS.BDDESCVERBS from KRH_BASE_TVERBASBLUESOFT VBS "
                    "join KRH_BASE_TITENSBLUESOFT IBS on (IBS.BDCODPLABS = VBS.BDCODPLABS and IBS.BDCODVERBS = "
                    "VBS.BDCODVERBS)" + FiltroPlanoBS("VBS", prPlano, " where "),
                0);
}

}  // namespace ondrel
