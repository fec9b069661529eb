/*
 * Builds the data-access objects for the monthly values of the union percentage tables, and the
 * queries that list or fetch those values. The four factories cover the combinations of two
 * choices, default key or BDREFSIN_P and tpTable or tpFirst0, over the same dataset and table. In
 * both selects a zero argument means that its filter is omitted, not that the code 0 is searched
 * for.
 */
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCREFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
const char* const kPercRefTabela = "KRH_BASE_TSINDTRAB_PERCREF";
const char* const kPercRefDataSet = "tbKRH_BASE_TSINDTRAB_PERCREF";
std::string PercRefModulo(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }
}  // namespace

TKRH_BASE_TSINDTRAB_PERCREFMGR* TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCREFMGR>(prOwner, PercRefModulo(prCad),
                                                               std::string(kPercRefDataSet),
                                                               std::string(kPercRefTabela), dtFireBird, tpTable,
                                                               std::string());
}

TKRH_BASE_TSINDTRAB_PERCREFMGR* TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgrRef(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCREFMGR>(prOwner, PercRefModulo(prCad),
                                                               std::string(kPercRefDataSet),
                                                               std::string(kPercRefTabela),
                                                               std::string("BDREFSIN_P"), dtFireBird);
}

TKRH_BASE_TSINDTRAB_PERCREFMGR* TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCREFMGR>(prOwner, PercRefModulo(prCad),
                                                               std::string(kPercRefDataSet),
                                                               std::string(kPercRefTabela), dtFireBird, tpFirst0,
                                                               std::string());
}

TKRH_BASE_TSINDTRAB_PERCREFMGR* TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgrRefFirst0(TComponent* prOwner,
                                                                                   bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCREFMGR>(
        prOwner, PercRefModulo(prCad), std::string(kPercRefDataSet), std::string(kPercRefTabela),
        std::string("BDREFSIN_P"), dtFireBird, tpFirst0, std::string());
}

// The result is true whatever the inherited step did, short of an exception.
bool TKRH_BASE_TSINDTRAB_PERCREFMGR::Inicializa() {
    TKRH_BASE_TSINDTRAB_PERCREF::Inicializa();
    return true;
}

// The outer join keeps a value whose table row is missing, with BDDESCSIN_P null; an inner join
// would hide it. The month is the second sort key, so the values of one table come out in time
// order.
void TKRH_BASE_TSINDTRAB_PERCREFMGR::Select_Consulta(int prCodSin_P) {
    std::string wSQL = "select X.*, Y.BDDESCSIN_P from KRH_BASE_TSINDTRAB_PERCREF X  left outer join "
                       "KRH_BASE_TSINDTRAB_PERC Y on (X.BDCODSIN_P = Y.BDCODSIN_P) ";
    if (prCodSin_P != 0) wSQL += " where  X.BDCODSIN_P = " + IntToStr(prCodSin_P);
    CommandText(wSQL + " order by X.BDCODSIN_P, X.BDREFSIN_P", 0);
}

// Collects the conditions first, because either one may be the first after "where". Arguments (7,
// 0) filter by table alone, (0, 10) by month alone, (7, 10) by both joined with "and", and (0, 0)
// reads all the rows.
void TKRH_BASE_TSINDTRAB_PERCREFMGR::Select_Edit(int prCodSin_P, int prRef) {
    std::string wCond;
    if (prCodSin_P != 0) wCond = " BDCODSIN_P = " + IntToStr(prCodSin_P);
    // "and" is needed only when the table condition is already there. The std::string in the
    // middle makes the joining possible, as two character pointers cannot be added.
    if (prRef != 0) wCond += (wCond.empty() ? "" : " and ") + std::string(" BDREFSIN_P = ") + IntToStr(prRef);
    std::string wSQL = "select * from KRH_BASE_TSINDTRAB_PERCREF";
    if (!wCond.empty()) wSQL += " where " + wCond;
    CommandText(wSQL, 0);
}

}  // namespace ondrel
