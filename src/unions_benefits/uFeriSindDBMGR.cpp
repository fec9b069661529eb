#include "unions_benefits/uFeriSindDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TFeriSindMGR* TFeriSindMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TFeriSindMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                             std::string("tbFeriSind"), std::string("KRHF_BASE_TFERISIND"), dtFireBird,
                                             tpTable, std::string());
}

void TFeriSindMGR::Select_Calc(const std::string& prWhere) {
    std::string wSQL = "select * from KRHF_BASE_TFERISIND";
    if (!Trim(prWhere).empty()) wSQL += " where " + prWhere;
    CommandText(wSQL + " order by BDCODSINTRAB, BDDIAMESFES", 0);
}

}  // namespace ondrel
