#include "calc/uEmpCalc.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

TEmpCalc* TEmpCalc::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TEmpCalc>(prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
                                         std::string("tbEmpCalc"), std::string("KRHF_BASE_TEMPCALC"), dtFireBird,
                                         tpTable, std::string());
}

TEmpCalc* TEmpCalc::CreatePerAquiMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TEmpCalc>(prOwner, std::string("dmRHEmpresaConsulta"), std::string("tbEmpCalc_PerAqui"),
                                         std::string("KRHF_BASE_TEMPCALC"), dtFireBird, tpTable, std::string());
}

void TEmpCalc::SelectCalc(const std::string& prEmpresa, int prRef) {
    std::string wSQL = "select E.* from KRHF_BASE_TEMPCALC E where E.BDREFEMP = (select max(X.BDREFEMP) from "
                       "KRHF_BASE_TEMPCALC X where X.BDCODEMP = E.BDCODEMP and X.BDREFEMP <= " +
                       IntToStr(prRef) + ")";
    if (!Trim(prEmpresa).empty()) wSQL += " and (" + AnsiReplaceStrEmpresa(prEmpresa, "BDCODEMP", "E.BDCODEMP") + ")";
    CommandText(wSQL + " order by E.BDCODEMP", 0);
}

}  // namespace ondrel
