#include "calc/uCalculoPadraoDBMGR.h"

namespace ondrel {

namespace {
[[noreturn]] void Abstrata(const char* prNome) { throw EAbstractError(std::string("Abstract error: ") + prNome); }
}  // namespace

bool TCalculoPadraoMGR::Inicializa() {
    const bool wResult = TDAOFactory::Inicializa();
    FInconsistencias = nullptr;
    FContabiliza = nullptr;
    FFiltroMudaAlocacao.clear();
    FExibeInfColLan = -1;
    FContabIndCol = false;
    FCodColInd = 0;
    return wResult;
}

void TCalculoPadraoMGR::ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prEmpresa) {
    // Without a posting batch nothing is posted; a manager that posts supplies its queries.
    if (!DeveContabilizar()) return;
    GetSqlCalc_Online(prDataInicial, prDataFinal, prEmpresa);
}

std::string TCalculoPadraoMGR::GetScriptDeleteIntermediarios(TDateTime, TDateTime, int) { return ""; }

bool TCalculoPadraoMGR::GetExibeInfColLan() {
    if (FExibeInfColLan < 0) FExibeInfColLan = 0;
    return FExibeInfColLan == 1;
}

std::string TCalculoPadraoMGR::GetSqlCalc_Online(TDateTime, TDateTime, int) { Abstrata("GetSqlCalc_Online"); }
std::string TCalculoPadraoMGR::GetSqlVerbas_Online(TDateTime, TDateTime, int, int) { Abstrata("GetSqlVerbas_Online"); }
std::string TCalculoPadraoMGR::GetWhereCalc_Online(TDateTime, TDateTime, int, int, TComponent*) {
    Abstrata("GetWhereCalc_Online");
}
std::string TCalculoPadraoMGR::GetWhereCalc_Online_Col(TDateTime, TDateTime, int, int, TComponent*, int) {
    Abstrata("GetWhereCalc_Online_Col");
}

}  // namespace ondrel
