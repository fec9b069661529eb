#include "framework/uCidadeMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TCidadeMGR* TCidadeMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TCidadeMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbCidade", "TCIDADE",
                                           dtFireBird, tpTable, std::string());
}

void TCidadeMGR::GetConsulta(int prCidade) {
    CommandText("select * from TCIDADE where BDCODCID = " + IntToStr(prCidade), 0);
}

TTEMPRESAS_REFMGR* TTEMPRESAS_REFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TTEMPRESAS_REFMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbTEMPRESAS_REF",
                                                  "TEMPRESAS_REF", dtFireBird, tpTable, std::string());
}

void TTEMPRESAS_REFMGR::Select_Referencia(int prCodEmp, int prRef) {
    CommandText("select R.* from TEMPRESAS_REF R where R.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and R.BDREFEMP = (select first 1 BDREFEMP from SP_GETREFERENCIA(" +
                    IntToStr(prCodEmp) + ", " + IntToStr(prRef) + "))",
                0);
}

}  // namespace ondrel
