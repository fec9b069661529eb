/*
 * Builds the SQL text for KRHF_BASE_TCOLCON_ESMOV and either queues it or runs it. Inserts only
 * join the list inherited from TMgrScriptSefip, so PrepareScript must come before PostScript, and
 * nothing reaches the table until CommitScript. The selects go straight to CommandText and do not
 * see inserts still waiting in the list.
 */
#include "govreports/sefip/uExpSefip_MovDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel {

namespace {
// Names one movement by its four key values, shared by Select_Edit and Select_RDT so that both
// pick the same row.
std::string ExpSefipMovCond(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem) {
    return "where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
           " and BDCOMPMS = " + IntToStr(prCompetencia) + " and BDORDEMMS = " + IntToStr(prOrdem);
}
}  // namespace

TExpSefip_MovMGR* TExpSefip_MovMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TExpSefip_MovMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                 "tbExpSefip_Mov", "KRHF_BASE_TCOLCON_ESMOV", dtFireBird, tpTable,
                                                 std::string());
}

std::string TExpSefip_MovMGR::GetSQLInsert(int prCodEmp, int prCodCol, int prCompetencia, int prCodMFG,
                                           const std::string& prDataMov) {
    // Comes back already quoted, or as a bare null for an empty text, so it is joined below
    // without quotes: 05/03/2024 becomes '03/05/2024'.
    const std::string data = SefipDataSQL(prDataMov);
    // The month leads the column list although the company leads the parameters; keep values and
    // columns in step. BDORDEMMS is not named, so its value is left to the database.
    return "insert into KRHF_BASE_TCOLCON_ESMOV (BDCOMPMS,BDCODEMP,BDCODCOL,BDCODMFG,BDDATAMOVMS) values (" +
           IntToStr(prCompetencia) + "," + IntToStr(prCodEmp) + "," + IntToStr(prCodCol) + "," + IntToStr(prCodMFG) +
           "," + data + ");";
}

void TExpSefip_MovMGR::PostScript(int prCodEmp, int prCodCol, int prCompetencia, int prCodMFG,
                                  const std::string& prDataMov) {
    AddScript(GetSQLInsert(prCodEmp, prCodCol, prCompetencia, prCodMFG, prDataMov));
}

std::string TExpSefip_MovMGR::GetSQLAnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia) {
    return "select * from KRHF_BASE_TCOLCON_ESMOV where BDCODEMP = " + IntToStr(prCodEmp) +
           " and BDCODCOL = " + IntToStr(prCodCol) + " and BDCOMPMS = " + IntToStr(prCompetencia) +
           " order by BDORDEMMS DESC ";
}

void TExpSefip_MovMGR::Select_AnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia) {
    CommandText(GetSQLAnalisaRDT(prCodEmp, prCodCol, prCompetencia), 0);
}

// Fetches the key column alone, enough to tell whether the movement exists; Select_RDT reads the
// full row.
void TExpSefip_MovMGR::Select_Edit(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem) {
    CommandText("select BDORDEMMS from KRHF_BASE_TCOLCON_ESMOV " +
                    ExpSefipMovCond(prCodEmp, prCodCol, prCompetencia, prOrdem),
                0);
}

void TExpSefip_MovMGR::Select_RDT(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem) {
    CommandText("select * from KRHF_BASE_TCOLCON_ESMOV " + ExpSefipMovCond(prCodEmp, prCodCol, prCompetencia, prOrdem),
                0);
}

}  // namespace ondrel
