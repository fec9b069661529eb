/*
 * Reads and rewrites the map from a BlueSoft plan's target items to HR pay items. The selects
 * return the same map rows with different descriptive columns, while GravaVerbas replaces the
 * whole set of one plan and item from a dataset.
 */
#include "exports/accounting/uKRH_BASE_TITENSBLUESOFTDBMGR.h"

#include <vector>

#include "exports/accounting/uBlueSoftConfig.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {

// The item only narrows a plan, so plan 0 drops both conditions. Alias X with plan 3 and item 7
// gives " where X.BDCODPLABS = 3 and X.BDCODVERBS = 7"; item 0 leaves the whole plan.
std::string FiltroItemBS(const char* prAlias, int prPlano, int prItem) {
    if (prPlano == 0) return "";
    std::string f = std::string(" where ") + prAlias + ".BDCODPLABS = " + IntToStr(prPlano);
    if (prItem != 0) f += std::string(" and ") + prAlias + ".BDCODVERBS = " + IntToStr(prItem);
    return f;
}

}  // namespace

TKRH_BASE_TITENSBLUESOFTMGR* TKRH_BASE_TITENSBLUESOFTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return bluesoft::CriaMgr<TKRH_BASE_TITENSBLUESOFTMGR>(prOwner, prCad, "KRH_BASE_TITENSBLUESOFT", tpTable);
}
TKRH_BASE_TITENSBLUESOFTMGR* TKRH_BASE_TITENSBLUESOFTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return bluesoft::CriaMgr<TKRH_BASE_TITENSBLUESOFTMGR>(prOwner, prCad, "KRH_BASE_TITENSBLUESOFT", tpFirst0);
}
bool TKRH_BASE_TITENSBLUESOFTMGR::Inicializa() {
    TKRH_BASE_TITENSBLUESOFT::Inicializa();
    return true;
}

void TKRH_BASE_TITENSBLUESOFTMGR::Select_Edit(int prPlano, int prItem) {
    // The left join keeps a mapped code that has no row in KRH_BASE_TVERBAS; its description then
    // comes back null.
    CommandText("select X.BDCODPLABS, X.BDCODVERBS, X.BDCODVER, VER.BDDESCVER from KRH_BASE_TITENSBLUESOFT X "
                "left join KRH_BASE_TVERBAS VER on (VER.BDCODVER = X.BDCODVER)" + FiltroItemBS("X", prPlano, prItem),
                0);
}

void TKRH_BASE_TITENSBLUESOFTMGR::Select_ConfigVerbas_BS(int prPlano, int prItem) {
    // Code and description are each selected twice, under a readable caption and under the plain
    // column name, so both names can be used to reach them.
    CommandText("select X.BDCODPLABS, X.BDCODVERBS, X.BDCODVER as \"Código\", X.BDCODVER, VER.BDDESCVER, "
                "VER.BDDESCVER as \"Descrição da verba\" from KRH_BASE_TITENSBLUESOFT X "
                "left join KRH_BASE_TVERBAS VER on (VER.BDCODVER = X.BDCODVER) where X.BDCODPLABS = " +
                    IntToStr(prPlano) + " and X.BDCODVERBS = " + IntToStr(prItem) +
                    " order by X.BDCODPLABS,X.BDCODVERBS",
                0);
}

void TKRH_BASE_TITENSBLUESOFTMGR::Select_Consulta_CadVerbasDePara(int prPlano, int prItem) {
    // The competence is set before the query that joins VW_TVERBAS_EDIT; keep this order.
    SetCompentencia(WP_REFERENCIA);
    CommandText("select IBS.BDCODPLABS, IBS.BDCODVERBS, IBS.BDCODVER, VED.BDDESCVER, VED.BDTIPOCODVER "
                "from KRH_BASE_TITENSBLUESOFT IBS left join VW_TVERBAS_EDIT VED on (VED.BDCODVER = IBS.BDCODVER) "
                "where IBS.BDCODPLABS = " + IntToStr(prPlano) + " and IBS.BDCODVERBS = " + IntToStr(prItem) +
                    " order by IBS.BDCODVER",
                0);
}

std::string TKRH_BASE_TITENSBLUESOFTMGR::GravaVerbas(int prPlano, int prItem, TClientDataSet& prDados) {
    const std::string p = IntToStr(prPlano), i = IntToStr(prItem);
    // The delete comes first so that pay items no longer in the dataset leave the map. An empty
    // dataset therefore clears the item.
    std::vector<std::string> script = {"delete from KRH_BASE_TITENSBLUESOFT where BDCODPLABS = " + p +
                                       " and BDCODVERBS = " + i};
    // The matching clause makes a repeated code update its row instead of colliding: codes 10, 10
    // and 25 leave two rows. The loop moves the caller's cursor and leaves it at the end.
    for (prDados.First(); !prDados.Eof(); prDados.Next())
        script.push_back("update or insert into KRH_BASE_TITENSBLUESOFT(BDCODPLABS,BDCODVERBS,BDCODVER) values (" + p +
                         "," + i + "," + IntToStr(prDados.FieldByName("BDCODVER").AsInteger()) +
                         ") matching (BDCODPLABS,BDCODVERBS,BDCODVER)");
    return TDAOFactory::Executa_Script(script);
}

}  // namespace ondrel
