/*
 * Looks up one row of the activity-code or legal-nature table by running a select on the manager
 * itself, whose current row the inherited getters then read; an empty result makes SelectCodigo
 * answer false.
 */
#include "framework/uCnaeNatJurMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TCnaeMGR* TCnaeMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TCnaeMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbCNAE", "TCNAE_REF",
                                         dtFireBird, tpTable, std::string());
}

bool TCnaeMGR::SelectCodigo(const std::string& prCodCnae, int prRef) {
    // Descending order with "first 1" keeps the newest row not after prRef: with rows 202001 and
    // 202301, prRef 202206 gives 202001.
    std::string ref = prRef > 0 ? " and C.BDREFCNAE <= " + IntToStr(prRef) : std::string();
    CommandText("select first 1 C.* from TCNAE_REF C where C.BDCODCNAE = " + QuotedStr(prCodCnae) + ref +
                    " order by C.BDREFCNAE desc",
                0);
    return !IsEmpty();
}

TNatJurMGR* TNatJurMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TNatJurMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbNatJur", "TNATJUR",
                                           dtFireBird, tpTable, std::string());
}

bool TNatJurMGR::SelectCodigo(int prCodNatJur) {
    CommandText("select N.* from TNATJUR N where N.BDCODNATJUR = " + IntToStr(prCodNatJur), 0);
    return !IsEmpty();
}

}  // namespace ondrel
