/*
 * Creates the manager of the BlueSoft plan table and selects its code and description, either as
 * an ordered list or for editing. The two factories differ only in the table mode they pass on,
 * tpTable or tpFirst0.
 */
#include "exports/accounting/uKRH_BASE_TPLANOBLUESOFTDBMGR.h"

#include "exports/accounting/uBlueSoftConfig.h"
#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TPLANOBLUESOFTMGR* TKRH_BASE_TPLANOBLUESOFTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return bluesoft::CriaMgr<TKRH_BASE_TPLANOBLUESOFTMGR>(prOwner, prCad, "KRH_BASE_TPLANOBLUESOFT", tpTable);
}
TKRH_BASE_TPLANOBLUESOFTMGR* TKRH_BASE_TPLANOBLUESOFTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return bluesoft::CriaMgr<TKRH_BASE_TPLANOBLUESOFTMGR>(prOwner, prCad, "KRH_BASE_TPLANOBLUESOFT", tpFirst0);
}
bool TKRH_BASE_TPLANOBLUESOFTMGR::Inicializa() {
    TKRH_BASE_TPLANOBLUESOFT::Inicializa();
    return true;
}
void TKRH_BASE_TPLANOBLUESOFTMGR::Select_Consulta() {
    CommandText("select BDCODPLABS, BDDESCPLABS from KRH_BASE_TPLANOBLUESOFT order by BDCODPLABS ", 0);
}
void TKRH_BASE_TPLANOBLUESOFTMGR::Select_Edit(int prPlano) {
    std::string sql = "select BDCODPLABS, BDDESCPLABS from KRH_BASE_TPLANOBLUESOFT";
    // Code 0 means no filter, so a plan stored under 0 could not be selected alone here.
    if (prPlano != 0) sql += " where BDCODPLABS = " + IntToStr(prPlano);
    CommandText(sql, 0);
}

}  // namespace ondrel
