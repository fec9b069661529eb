/*
 * Builds the data-access objects for the union percentage tables and the text of their queries.
 * The three factories share one module choice and one pair of dataset and table names, and differ
 * in the key column or post mode passed to TDAOFactory::Create. The selects then run on the object
 * a factory returned, handing their text to CommandText.
 */
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
const char* const kPercTabela = "KRH_BASE_TSINDTRAB_PERC";
const char* const kPercDataSet = "tbKRH_BASE_TSINDTRAB_PERC";
// One place picks the module, so the factories agree on what prCad means.
std::string PercModulo(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }
}  // namespace

TKRH_BASE_TSINDTRAB_PERCMGR* TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCMGR>(prOwner, PercModulo(prCad), std::string(kPercDataSet),
                                                            std::string(kPercTabela), dtFireBird, tpTable,
                                                            std::string());
}

TKRH_BASE_TSINDTRAB_PERCMGR* TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgrRef(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCMGR>(prOwner, PercModulo(prCad), std::string(kPercDataSet),
                                                            std::string(kPercTabela), std::string("BDREFSIN_P"),
                                                            dtFireBird);
}

TKRH_BASE_TSINDTRAB_PERCMGR* TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TSINDTRAB_PERCMGR>(prOwner, PercModulo(prCad), std::string(kPercDataSet),
                                                            std::string(kPercTabela), dtFireBird, tpFirst0,
                                                            std::string());
}

// Runs the inherited initialisation and then reports true unconditionally, so a failure there can
// surface only as an exception.
bool TKRH_BASE_TSINDTRAB_PERCMGR::Inicializa() {
    TKRH_BASE_TSINDTRAB_PERC::Inicializa();
    return true;
}

// Works from the inside out: the innermost select finds each table's latest month with a positive
// value, the join back to the values fetches that month's BDVALSIN_P, and the outer joins attach
// it to the union links. With values 1.5 at month 10, 0 at month 12 and 2 at month 15,
// prRefCalculo 13 skips the zero and gives 1.5.
void TKRH_BASE_TSINDTRAB_PERCMGR::Select_Calculo(const std::string& prCodSinTrab, int prRefCalculo) {
    std::string wSQL = "select X.*, P2.BDVALSIN_P, W.BDAPESIN_P from KRH_BASE_TSINDTRAB_P X join KRH_BASE_TSINDTRAB_PERC W "
                       "on (W.BDCODSIN_P = X.BDCODSIN_P) join ( select Y.* from KRH_BASE_TSINDTRAB_PERCREF Y join ( "
                       "select BDCODSIN_P, MAX(BDREFSIN_P) BDREFSIN_P from KRH_BASE_TSINDTRAB_PERCREF where BDREFSIN_P <= " +
                       IntToStr(prRefCalculo) + " and BDVALSIN_P > 0 ";
    // Must be added before the group by, and as a bare condition, since the "and" is supplied
    // here. The aliases X, Y and W are not visible at this depth.
    if (!prCodSinTrab.empty()) wSQL += " and " + prCodSinTrab + " ";
    wSQL += "group by BDCODSIN_P ) P on (P.BDCODSIN_P = Y.BDCODSIN_P and P.BDREFSIN_P = Y.BDREFSIN_P) ) P2 on "
            "(P2.BDCODSIN_P = X.BDCODSIN_P) ";
    CommandText(wSQL, 0);
}

void TKRH_BASE_TSINDTRAB_PERCMGR::Select_Consulta() {
    CommandText("select SINDP.* from KRH_BASE_TSINDTRAB_PERC SINDP  order by SINDP.BDCODSIN_P", 0);
}

void TKRH_BASE_TSINDTRAB_PERCMGR::Select_Edit(int prCodSin_P) {
    CommandText("select * from KRH_BASE_TSINDTRAB_PERC where BDCODSIN_P = " + IntToStr(prCodSin_P), 0);
}

}  // namespace ondrel
