/*
 * Creates the manager of the collective vacations, selects their rows and deletes them under the
 * entry lock. The deletion first walks the selected rows, collecting one statement for each row
 * that may go, and runs the script only after the walk. The lock test, its message and the cache
 * that avoids repeated questions work on the company and start date of the current row.
 */
#include "vacations/uKRH_EMP_TFERIAS_COLETIVASDBMGR.h"

#include <memory>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {
std::string DataSQLColetivas(TDateTime prData) {
    return QuotedStr(TDateTime_QEV::GetParseToStr(prData, MMDDYYYY_SEP, tdDataBrasil));
}
// The lock test and its message must name the same screen, hence one constant for both.
const char* kTelaFerias = "frCalculoIndividualFerias";
}  // namespace

TKRH_EMP_TFERIAS_COLETIVASMGR* TKRH_EMP_TFERIAS_COLETIVASMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TFERIAS_COLETIVASMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_TFERIAS_COLETIVAS"), std::string("KRH_EMP_TFERIAS_COLETIVAS"), dtFireBird, tpTable,
        std::string());
}

// "first 0" brings the columns without rows, giving an empty set to add records to without reading
// the table.
void TKRH_EMP_TFERIAS_COLETIVASMGR::PrepareGravacao() {
    CommandText("select first 0 * from KRH_EMP_TFERIAS_COLETIVAS", 0);
}

void TKRH_EMP_TFERIAS_COLETIVASMGR::Select_PeriodoAquisitivo(int prEmp, int prCol, TDateTime prIniPerAquis,
                                                             int prCodFE) {
    CommandText("select * from KRH_EMP_TFERIAS_COLETIVAS where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and " + "BDINIPERAQUISFE = " + DataSQLColetivas(prIniPerAquis) +
                    " and BDCODFE = " + IntToStr(prCodFE),
                0);
}

std::string TKRH_EMP_TFERIAS_COLETIVASMGR::ExcluirWhere(const std::string& prWhere,
                                                        TInconsistencias_QEV* prInconsistencias) {
    std::string wResult;
    // Without this exit an empty clause would select, and then delete, the whole table.
    if (prWhere.empty()) return wResult;
    CommandText("select bdcodemp, bdcodcol, bdinifer, bdqtddias, bdfimfer from krh_emp_tferias_coletivas " + prWhere,
                0);
    if (Eof()) return wResult;
    std::vector<std::string> wScript;
    TStringList wCache;
    std::unique_ptr<TSQLMGR> wSQL(TSQLMGR::CreateMgr(nullptr));
    // Whether the row may go: the lock is asked once per company and start date.
    auto NaoExisteBloqueio = [&]() {
        // The cache holds the answer as a prefix: "1." for locked and "0." for free, followed by
        // company and start date. A locked date therefore reports its error once, even when many
        // employees share it.
        const std::string wChave = FN("bdcodemp").AsString() + "." + FN("bdinifer").AsString();
        if (wCache.IndexOf("1." + wChave) >= 0) return false;
        if (wCache.IndexOf("0." + wChave) >= 0) return true;
        const TDateTime wIni = FN("bdinifer").AsDateTime();
        if (wSQL->TemBloqueioDeLancamentos(FN("bdcodemp").AsInteger(), wIni, kTelaFerias, 2, 0)) {
            if (prInconsistencias) prInconsistencias->Add_Erro(wSQL->GetMsgBloqueioFormulario(kTelaFerias, wIni, 0));
            wCache.Add("1." + wChave);
            return false;
        }
        wCache.Add("0." + wChave);
        return true;
    };
    for (First(); !Eof(); Next()) {
        if (!NaoExisteBloqueio()) continue;
        // Company, employee, start and number of days identify the row. The quantity may come as
        // text with a decimal comma, which SQL would read as a separator, so 12,5 is written 12.5.
        wScript.push_back(" delete from KRH_EMP_TFERIAS_COLETIVAS where bdcodemp = " + FN("bdcodemp").AsString() +
                          " AND bdcodcol = " + FN("bdcodcol").AsString() +
                          " AND bdinifer = " + DataSQLColetivas(FN("bdinifer").AsDateTime()) +
                          " AND bdqtddias = " + StrTran(FN("bdqtddias").AsString(), ",", ".") + ";");
        if (!wResult.empty()) wResult += ", ";
        // One code is added per row, so an employee with two deleted rows appears twice in the
        // answer.
        wResult += FN("bdcodcol").AsString();
    }
    const std::string wErro = Executa_Script(wScript, DataModuleName());
    // The list of codes reaches the caller only when the script reported no error.
    if (!wErro.empty()) throw Exception(wErro);
    return wResult;
}

}  // namespace ondrel
