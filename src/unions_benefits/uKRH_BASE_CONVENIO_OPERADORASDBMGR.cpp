/*
 * Turns optional filters into select statements over the agreements table and passes them to
 * CommandText. CreateMgr supplies the manager with its dataset and table names fixed, and a caller
 * then runs the select that suits it. Codes are written into the SQL text itself, so each call
 * builds its whole statement anew.
 */
#include "unions_benefits/uKRH_BASE_CONVENIO_OPERADORASDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TKRH_BASE_CONVENIO_OPERADORASMGR* TKRH_BASE_CONVENIO_OPERADORASMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TKRH_BASE_CONVENIO_OPERADORASMGR>(prOwner, prCad, "tbKRH_BASE_CONVENIO_OPERADORAS",
                                                              "KRH_BASE_CONVENIO_OPERADORAS", tpTable);
}

void TKRH_BASE_CONVENIO_OPERADORASMGR::SelectConsulta(int prPlano, int prOperadora) {
    // Four pay-item codes of an agreement point to the same table, hence one alias for each. The
    // outer joins keep an agreement whose type or pay item is not found, with a null description.
    std::string wSQL =
        "select X.*, T.BDDESCTIPOCONV, V1.BDDESCVER BDDESCVERTITMENS, V2.BDDESCVER BDDESCVERTITCOP, "
        "V3.BDDESCVER BDDESCVERDEPMENS, V4.BDDESCVER BDDESCVERDEPCOP from KRH_BASE_CONVENIO_OPERADORAS X "
        "left outer join KRHM_BASE_TTIPOCONVENIO T on (T.BDCODTIPOCONV = X.BDCODTIPOCONV) "
        "left outer join KRH_BASE_TVERBAS V1 on (V1.BDCODVER = X.BDCODVERTITMENS) "
        "left outer join KRH_BASE_TVERBAS V2 on (V2.BDCODVER = X.BDCODVERTITCOP) "
        "left outer join KRH_BASE_TVERBAS V3 on (V3.BDCODVER = X.BDCODVERDEPMENS) "
        "left outer join KRH_BASE_TVERBAS V4 on (V4.BDCODVER = X.BDCODVERDEPCOP)";
    // One code alone filters nothing: plan 3 with operator 0 lists the agreements of every plan.
    if (prPlano > 0 && prOperadora > 0)
        wSQL += " where X.BDCODPLACONVSAU = " + IntToStr(prPlano) + " and X.BDCODOPERADORA = " + IntToStr(prOperadora);
    CommandText(wSQL + " order by X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO", 0);
}

void TKRH_BASE_CONVENIO_OPERADORASMGR::SelectConvenios(int prPlaOper, const std::string& prOper,
                                                       const std::string& prConv, int prTipoConv) {
    std::string wCond;
    // Puts " and " only between conditions: plan 3 and type 2 give "BDCODPLACONVSAU = 3 and
    // BDCODTIPOCONV = 2".
    auto wAdd = [&wCond](const std::string& c) { wCond += (wCond.empty() ? "" : " and ") + c; };
    if (prPlaOper != 0) wAdd("BDCODPLACONVSAU = " + IntToStr(prPlaOper));
    // The caller's text goes in as it stands, and the table has no alias here.
    if (!prOper.empty()) wAdd(prOper);
    if (!prConv.empty()) wAdd(prConv);
    if (prTipoConv != 0) wAdd("BDCODTIPOCONV = " + IntToStr(prTipoConv));
    CommandText("select * from KRH_BASE_CONVENIO_OPERADORAS" + (wCond.empty() ? std::string() : " where " + wCond), 0);
}

void TKRH_BASE_CONVENIO_OPERADORASMGR::Select_Edit(int prPlano, int prConv, int prOper) {
    std::string wSQL = "select BDCODCONVENIO, BDDESCRICAO from KRH_BASE_CONVENIO_OPERADORAS where BDCODCONVENIO = " +
                       IntToStr(prConv);
    // Without both codes the agreement code selects alone, so equal codes under other plans or
    // operators also come back.
    if (prPlano > 0 && prOper > 0)
        wSQL += " and BDCODPLACONVSAU = " + IntToStr(prPlano) + " and BDCODOPERADORA = " + IntToStr(prOper);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
