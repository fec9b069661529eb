/*
 * Creates the two holiday managers through TDAOFactory and supplies their queries. SelectFer and
 * Select_Calc set the command text of the manager they are called on, while EhFeriadoEmpresa
 * answers through a query object of its own and leaves that text as it was.
 */
#include "framework/uFeriadosMGR.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

namespace ondrel {

TFeriadosMGR* TFeriadosMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TFeriadosMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                             std::string("tbFeriados"), std::string("TFERIADOS"), dtFireBird,
                                             tpTable, std::string());
}

void TFeriadosMGR::SelectFer(int prRefIni, int prRefFim) {
    CommandText("select * from SP_TFERIADOS(" + IntToStr(prRefIni) + ", " + IntToStr(prRefFim) + ")", 0);
}

bool TFeriadosMGR::EhFeriadoEmpresa(int prCodEmp, TDateTime prData, int /*prOpcao*/, int /*prTipo*/) {
    TSQLMGRDoPool q;
    // Each half yields at most one row, so a single row from either is enough for a yes. The
    // register is matched on the full date without its time, and a null union, city or state
    // counts as 0. The company's own holidays recur yearly and are matched on day * 100 + month:
    // 25 December is 2512.
    q->Open("select first 1 1 from TFERIADOS F where F.BDDATAFER = ? and coalesce(F.BDCODSINTRAB, 0) = 0 "
            "and coalesce(F.BDCODCID, 0) = 0 and coalesce(F.BDCODUF, 0) = 0 "
            "union all select first 1 1 from KRHF_BASE_TFERIEMP E where E.BDCODEMP = ? and E.BDDIAMESFES = ?",
            {Variant(DateOf(prData)), Variant(prCodEmp), Variant(DayOf(prData) * 100 + MonthOf(prData))});
    return !q->Eof();
}

TKRHF_BASE_TFERIEMPMGR* TKRHF_BASE_TFERIEMPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_BASE_TFERIEMPMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                                       std::string("tbFeriEmp"), std::string("KRHF_BASE_TFERIEMP"),
                                                       dtFireBird, tpTable, std::string());
}

void TKRHF_BASE_TFERIEMPMGR::Select_Calc(int prCodEmp) {
    std::string wSQL = "select * from KRHF_BASE_TFERIEMP";
    // Zero leaves the where clause out, so the rows of every company come back.
    if (prCodEmp != 0) wSQL += " where BDCODEMP = " + IntToStr(prCodEmp);
    CommandText(wSQL + " order by BDCODEMP, BDDIAMESFES", 0);
}

}  // namespace ondrel
