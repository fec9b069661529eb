/*
 * Opens the vacation rules of unions, either by a free condition for processing or by union code
 * for listing. The methods build a select and run it on this manager's dataset, replacing the
 * previous selection.
 */
#include "unions_benefits/uSindFeriasDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TSindFeriasMGR* TSindFeriasMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TSindFeriasMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                               std::string("tbSind_Ferias"), std::string("KRH_BASE_TSIND_FERIAS"),
                                               dtFireBird, prCad ? tpTable : tpFirst0, std::string());
}

bool TSindFeriasMGR::Inicializa() {
    TSindFerias::Inicializa();
    return true;
}

void TSindFeriasMGR::SelectProcessoCalc(const std::string& prCodSind) {
    std::string wSQL = "select * from KRH_BASE_TSIND_FERIAS";
    // The caller gives the condition without the word "where"; it is inserted as it stands.
    if (!prCodSind.empty()) wSQL += " where " + prCodSind;
    CommandText(wSQL, 0);
    // Set once the rows are open: the select has no "order by", so this index alone fixes their
    // order by union and item.
    SetIndexFieldNamesProperty("BDCODSINTRAB;BDITEMSIND");
}

void TSindFeriasMGR::SelectRegras(int prCodSindTra) {
    std::string wSQL = "select BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDCONDSIND, BDPERIODOSIND, "
                       "BDQTDEFERIASSIND from KRH_BASE_TSIND_FERIAS";
    if (prCodSindTra != 0) wSQL += " where BDCODSINTRAB = " + IntToStr(prCodSindTra);
    CommandText(wSQL, 0);
}

void TSindFeriasMGR::Select_Consulta(int prCodSind) {
    std::string wSQL = "select SF.BDCODSINTRAB, SF.BDITEMSIND, SF.BDDESCREGRASIND, SF.BDCONDSIND, SF.BDPERIODOSIND, "
                       "SF.BDQTDEFERIASSIND, SIND.BDDESCSINTRAB from KRH_BASE_TSIND_FERIAS SF join KRH_BASE_TSINDTRAB "
                       "SIND on (SIND.BDCODSINTRAB = SF.BDCODSINTRAB) ";
    // The join sits in the from clause, so the optional filter can start its own where; 12 lists
    // union 12 alone.
    if (prCodSind != 0) wSQL += " where SF.BDCODSINTRAB = " + IntToStr(prCodSind);
    CommandText(wSQL + " order by SF.BDCODSINTRAB,SF.BDITEMSIND", 0);
}

}  // namespace ondrel
