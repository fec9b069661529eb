/*
 * Queries the further classifications of types of averages for listing, for editing and for a
 * yes-or-no check. The listings join the pay items to show descriptions, while Select_Edit and the
 * check read the classification table alone. What a type of 0 means changes from one select to
 * another, so look at the method before passing it.
 */
#include "unions_benefits/uKRH_BASE_TMS_CLASSDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TMS_CLASSMGR* TKRH_BASE_TMS_CLASSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TMS_CLASSMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TMS_CLASS"),
        std::string("KRH_BASE_TMS_CLASS"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_TMS_CLASSMGR* TKRH_BASE_TMS_CLASSMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TMS_CLASSMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TMS_CLASS"),
        std::string("KRH_BASE_TMS_CLASS"), dtFireBird, tpFirst0, std::string());
}

// Runs the base initialisation and then reports true, whatever the base did.
bool TKRH_BASE_TMS_CLASSMGR::Inicializa() {
    TKRH_BASE_TMS_CLASS::Inicializa();
    return true;
}

void TKRH_BASE_TMS_CLASSMGR::SelectCadTipoMediasSind(int prCODTMS) {
    std::string wSQL = "select ";
    // Firebird's "first 0" returns the columns and no rows.
    if (prCODTMS == 0) wSQL += "first 0 ";
    // The join goes by BDCLAVER, so a classification without a matching pay item is left out, and
    // one matched by several pay items comes once for each.
    wSQL += " X.*, Y.BDDESCVER from KRH_BASE_TMS_CLASS X join KRH_BASE_TVERBAS Y on (Y.BDCLAVER = X.BDCLASS) ";
    if (prCODTMS != 0) wSQL += " where X.BDCODTMS = " + IntToStr(prCODTMS);
    CommandText(wSQL + " order by X.BDCODTMSC", 0);
}

void TKRH_BASE_TMS_CLASSMGR::Select_Consulta(int prCODTMS) {
    std::string wSQL = "select X.*, Y.BDDESCTMS, Z.BDDESCVER from KRH_BASE_TMS_CLASS X join KRH_BASE_TIPO_MEDIASSIND Y "
                       "on (Y.BDCODTMS = X.BDCODTMS) join KRH_BASE_TVERBAS Z on (Z.BDCLAVER = X.BDCLASS) ";
    if (prCODTMS != 0) wSQL += " where X.BDCODTMS = " + IntToStr(prCODTMS);
    CommandText(wSQL + " order by X.BDCODTMS, X.BDCODTMSC ", 0);
}

void TKRH_BASE_TMS_CLASSMGR::Select_Edit(int prCODTMS, int prCODTMSC) {
    // Type 0 is not a wildcard here; it looks for rows of type 0.
    std::string wSQL = "select X.* from KRH_BASE_TMS_CLASS X  where X.BDCODTMS = " + IntToStr(prCODTMS);
    if (prCODTMSC != 0) wSQL += " and X.BDCODTMSC = " + IntToStr(prCODTMSC);
    CommandText(wSQL, 0);
}

void TKRH_BASE_TMS_CLASSMGR::Select_Medias() { CommandText("select * from KRH_BASE_TMS_CLASS", 0); }

bool TKRH_BASE_TMS_CLASSMGR::Select_TemClassificacao(int prCODTMS, const std::string& prClass) {
    CommandText("select * from KRH_BASE_TMS_CLASS where BDCODTMS = " + IntToStr(prCODTMS) +
                    " and BDCLASS = " + QuotedStr(prClass),
                0);
    // The rows found stay in this manager, replacing its earlier query.
    return !IsEmpty();
}

}  // namespace ondrel
