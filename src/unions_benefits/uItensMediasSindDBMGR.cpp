/*
 * Lists the items of averages plans with the descriptions of their plan, type and leave situation.
 * Both Select_Consulta forms put the statement together from the same head and tail constants,
 * with two columns of their own in between, then the where from ItensMediasWhere and the order.
 * They differ in how the filter arrives, as codes or as ready conditions, and in the order of
 * those two columns, which matters to code that reads fields by position.
 */
#include "unions_benefits/uItensMediasSindDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// The item columns up to the kind of average; the forms differ in the order of the next two.
const char* const kItensMediasCabeca =
    "select IMS.BDCODPMS, PMS.BDDESCPMS, IMS.BDCODIMS, IMS.BDCODTMS, TMS.BDDESCTMS, TMS.BDCLASSTMS, TMS.BDCLASSAUXTMS, "
    "TMS.BDTIPOTMS, TMS.BDCORRECAOTMS, TMS.BDCODTIPODSRTMS, TMS.BDAGRUPADSRTMS, COALESCE(IMS.BDCODSIT, 0) BDCODSIT, "
    "PST.BDDESCSIT, PST.BDGRUPOSIT, IMS.BDTIPOIMS, ";
// Starts with a comma, so the column pair placed before it must not end with one. The outer joins
// keep items whose plan, type or situation is not found, with those descriptions null.
// BDCONSIDERARMESCALC carries display text under the column's own name: any value but 'TRUE', null
// included, comes out empty.
const char* const kItensMediasCauda =
    ", IMS.BDMEDFERIMS, IMS.BDTIPORANGEIMS, IMS.BDRANGEIMS, IMS.BDTIPOCALCIMS, case when IMS.BDCONSIDERARMESCALC = "
    "'TRUE' then 'Sim' else '' end as BDCONSIDERARMESCALC from KRH_BASE_ITEMS_MEDIASSIND IMS left outer join "
    "KRH_BASE_PLANO_MEDIAS_SIND PMS on (PMS.BDCODPMS = IMS.BDCODPMS) left outer join KRH_BASE_TIPO_MEDIASSIND TMS on "
    "(TMS.BDCODTMS = IMS.BDCODTMS) left outer join KRH_BASE_TPREPSIT PST on (PST.BDCODSIT = IMS.BDCODSIT)";

// Either side may be empty: no plan and the item "IMS.BDCODIMS = 4" give " where IMS.BDCODIMS =
// 4", and two empty sides give no where.
std::string ItensMediasWhere(const std::string& prPlano, const std::string& prItem) {
    std::string wCond = prPlano;
    if (!prItem.empty()) wCond += (wCond.empty() ? "" : " and ") + prItem;
    return wCond.empty() ? std::string() : " where " + wCond;
}

}  // namespace

TItensMediasSindMGR* TItensMediasSindMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TItensMediasSindMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbItensMediasSind"),
        std::string("KRH_BASE_ITEMS_MEDIASSIND"), dtFireBird, tpTable, std::string());
}

bool TItensMediasSindMGR::Inicializa() {
    TItensMediasSind::Inicializa();
    return true;
}

void TItensMediasSindMGR::Select_Consulta(int prCodPlano, int prCodItem) {
    CommandText(std::string(kItensMediasCabeca) + "IMS.BDTIPOCOLIMS, IMS.BDMESESIMS" + kItensMediasCauda +
                    ItensMediasWhere(prCodPlano != 0 ? "IMS.BDCODPMS = " + IntToStr(prCodPlano) : "",
                                     prCodItem != 0 ? "IMS.BDCODIMS = " + IntToStr(prCodItem) : "") +
                    " order by IMS.BDCODPMS, IMS.BDCODIMS",
                0);
}

void TItensMediasSindMGR::Select_Consulta(const std::string& prPlanos, const std::string& prItens) {
    // BDCODPMS is a column of both the items and the plans, so unqualified it would be ambiguous.
    // Callers pass the plain names: one already written as "IMS.BDCODPMS" would get the prefix
    // twice.
    CommandText(std::string(kItensMediasCabeca) + "IMS.BDMESESIMS, IMS.BDTIPOCOLIMS" + kItensMediasCauda +
                    ItensMediasWhere(prPlanos.empty() ? "" : StrTran(prPlanos, "BDCODPMS", "IMS.BDCODPMS"),
                                     prItens.empty() ? "" : StrTran(prItens, "BDCODIMS", "IMS.BDCODIMS")) +
                    " order by IMS.BDCODPMS, IMS.BDCODIMS",
                0);
}

}  // namespace ondrel
