/*
 * Reads the casual workers' contribution amounts from the company modules, either joined to the
 * service taker's cost centre for the screen or as the bare table. The joined selection also sets
 * the competence before it passes its statement on.
 */
#include "esocial/uKRH_EMP_TTRABAVULSODBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_EMP_TTRABAVULSOMGR* TKRH_EMP_TTRABAVULSOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TTRABAVULSOMGR>(prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"), std::string("tbKRH_EMP_TTRABAVULSO"),
                                      std::string("KRH_EMP_TTRABAVULSO"), dtFireBird, tpTable, std::string(""));
}

bool TKRH_EMP_TTRABAVULSOMGR::Inicializa() {
    TKRH_EMP_TTRABAVULSO::Inicializa();
    return true;
}

void TKRH_EMP_TTRABAVULSOMGR::Select_Consulta(int prEmp, int prRef) {
    // The taker's kind and name come out under each other's column names, as the screen's grid
    // has always read them.
    std::string wSQL =
        "select TA.BDCODEMP,TA.BDREF,TA.BDCHAVE,TOM.BDCODTPCC BDCODTOM, TOM.BDNOMETOM BDCODTPCC ,TA.BDCONTPATRONAL,"
        "TA.BDCONTPATRONAL13,        TA.BDFGTS,TA.BDAPOS15ANOS,TA.BDAPOS20ANOS,TA.BDAPOS25ANOS,TA.BDTOTALCONTRDESC,"
        "TA.BDPROPRIAEMPRESA from KRH_EMP_TTRABAVULSO TA left outer join KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = "
        "TA.BDCODCENTRO and TOM.BDCODTPCC = TA.BDCODTPCC) ";
    // The month is tested inside the company branch, so company 5 with month 0 gives every month
    // of company 5, while company 0 ignores the month given.
    if (prEmp != 0) {
        wSQL += " where BDCODEMP = " + IntToStr(prEmp);
        if (prRef != 0) wSQL += " and BDREF = " + IntToStr(prRef);
    }
    wSQL += " order by BDCODEMP,BDREF,BDCHAVE";
    // The competence comes from the host's current month and not from prRef, even when the rows
    // are filtered to another month.
    SetCompentencia(GetRefMicro());
    CommandText(wSQL, 0);
}

// Shares the consultation's statement, so a change to its columns or filters reaches the edit as
// well.
void TKRH_EMP_TTRABAVULSOMGR::Select_Edit(int prEmp, int prRef) { Select_Consulta(prEmp, prRef); }

// Columns keep their stored meaning here, as there is no join to swap the taker's fields; the
// competence is left as it was.
void TKRH_EMP_TTRABAVULSOMGR::Select_Consulta_Completa() { CommandText("select * from KRH_EMP_TTRABAVULSO", 0); }

}  // namespace ondrel
