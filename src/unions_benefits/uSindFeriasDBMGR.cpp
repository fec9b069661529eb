#include "unions_benefits/uSindFeriasDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TSindFeriasMGR* TSindFeriasMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TSindFeriasMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                               std::string("tbSindFerias"), std::string("KRH_BASE_TSIND_FERIAS"),
                                               dtFireBird, tpTable, std::string());
}

void TSindFeriasMGR::SelectProcessoCalc(const std::string& prWhere) {
    std::string wSQL = "select * from KRH_BASE_TSIND_FERIAS";
    if (!Trim(prWhere).empty()) wSQL += " where " + prWhere;
    CommandText(wSQL + " order by BDCODSINTRAB, BDITEMSIND", 0);
}

}  // namespace ondrel
