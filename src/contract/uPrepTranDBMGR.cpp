/*
 * Creates the transfer-reason manager and opens its queries over the termination settings table.
 * Each query replaces the result open on the manager.
 */
#include "contract/uPrepTranDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

// Naming this class in the template makes the new manager a TPrepTranMGR, on the inherited dataset
// and table names.
TPrepTranMGR* TPrepTranMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TPrepTranMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), kDataSet, kTabela, tpTable);
}

bool TPrepTranMGR::Inicializa() {
    TPrepRescMGR::Inicializa();
    return true;
}

// The outer joins keep a reason whose movement codes are empty or unknown. BDCODPTRAN and
// BDCODPRES carry the same code.
void TPrepTranMGR::getConsultaPrepTrans() {
    CommandText("select TRAN.bdcodpres BDCODPTRAN, TRAN.bddescpres BDDESCPTRAN, TRAN.bdcodmfgent BDCODMFG, "
                "MFG.BDDESCMFG, TRAN.bdcodmcagent BDCODMCAG, MCAG.BDDESCMCAGED, TRAN.BDCODMRAIS, MRAIS.BDDESCMRAIS, "
                "TRAN.BDCODPRES, PRES.BDDESCPRES from KRH_BASE_TPREPRESC TRAN left outer join KRH_BASE_TMOTFGTS MFG "
                "on (TRAN.bdcodmfgent  = MFG.BDCODMFG) left outer join KRH_BASE_TMOTRAIS MRAIS on (TRAN.BDCODMRAIS = "
                "MRAIS.BDCODMRAIS) left outer join KRH_BASE_TMOTCAGED MCAG on (TRAN.BDCODMCAGent = MCAG.BDCODMCAG) "
                "left outer join KRH_BASE_TPREPRESC PRES on (TRAN.BDCODPRES = PRES.BDCODPRES)  where tran.bdtipomov = "
                "1order by BDCODPTRAN",
                0);
}

// Movement type is not tested, so a termination's code finds its row too.
void TPrepTranMGR::SelectTransferencia(int prCodigo) {
    CommandText("select * from KRH_BASE_TPREPRESC where bdcodpres  = " + IntToStr(prCodigo), 0);
}

void TPrepTranMGR::Select_Edit(int prCodigo) {
    CommandText("select BDDESCPRES, BDTIPOMOV from KRH_BASE_TPREPRESC where BDCODPRES = " + Trim(IntToStr(prCodigo)), 0);
}

}  // namespace ondrel
