/*
 * Builds the queries on plan items, with texts or as bare rows picked through an import plan, and
 * gets item numbers from the application server.
 */
#include "time/uKRH_BASE_TPLACONFVERBAPONTOITEMDBMGR.h"

#include "framework/uDataSnapUtil.h"

namespace ondrel {

void TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::Select_Consulta(int prCodPlano, int prCodItem) {
    // The left joins keep an item whose pay item or BDCODTIPOCONV has no match; its text is then
    // null.
    std::string sql = "Select ICV.BDCODPLACONF,ICV.BDORDEM,ICV.BDCODVER,ICV.BDCODVERBAARQ,ICV.BDCODTIPOCONV,"
                      "PCV.BDDESCRICAO, VERB.BDDESCVER, TCONV.BDDESCTIPOCONV from KRH_BASE_TPLACONFVERBAPONTOITEM ICV "
                      "join KRH_BASE_TPLACONFVERBAPONTO PCV on (PCV.BDCODPLACONF = ICV.BDCODPLACONF) "
                      "left join KRH_BASE_TVERBAS VERB on (VERB.BDCODVER = ICV.BDCODVER) "
                      "left join KRHM_BASE_TTIPOCONVENIO TCONV on (TCONV.BDCODTIPOCONV = ICV.BDCODTIPOCONV)";
    std::string cond;
    if (prCodPlano > 0) cond = "ICV.BDCODPLACONF = " + std::to_string(prCodPlano);
    // The " and " goes in only after a plan condition: plan 3, item 2 gives "ICV.BDCODPLACONF = 3
    // and ICV.BDORDEM = 2".
    if (prCodItem > 0) cond += (cond.empty() ? "" : " and ") + std::string("ICV.BDORDEM = ") + std::to_string(prCodItem);
    if (!cond.empty()) sql += " where " + cond;
    CommandText(sql + " order by ICV.BDCODPLACONF, ICV.BDORDEM");
}

void TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::Select_ImportacaoPonto(int prPlanoConf) {
    // The code is matched to BDCODPPTO, not BDCODPLACONF; no row order is set.
    CommandText("Select CVER.* from KRH_BASE_TPLACONFVERBAPONTOITEM CVER join KRH_BASE_TPLANOIMPPONTO PPTO on "
                "(PPTO.BDCODPLACONF = CVER.BDCODPLACONF and PPTO.BDCODPPTO = " + std::to_string(prPlanoConf) + ")");
}

int TKRH_BASE_TPLACONFVERBAPONTOITEMMGR::GetOrdem_PlanoConfVerbaPontoItem(int prPlanoConfVerbaPonto) {
    auto cliente = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return cliente->GetOrdem_PlanosConfVerbaPontoItens(prPlanoConfVerbaPonto);
}

}  // namespace ondrel
