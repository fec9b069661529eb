// The vacations hand the calculation context (a layer below) their managers of the vacations by
// acquisition period and by competence, at load time.
#include <memory>

#include "calc/uContextoCalcRegistro.h"
#include "framework/uObjectDAO.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uFeriasRefDBMGR.h"

namespace ondrel {
namespace {

const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.Ferias.Cria = [](TComponent* o) -> TDAOFactory* { return TFeriasMGR::CreateMgrFirst0(o, false); };
    r.Ferias.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef) {
        static_cast<TFeriasMGR*>(m)->Select_PeriodoAqu(e, c, prRef, "");
    };
    r.FeriasRef.Cria = [](TComponent* o) -> TDAOFactory* { return TFeriasRefMGR::CreateMgrFirst0(o, false); };
    r.FeriasRef.Carrega = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef) {
        static_cast<TFeriasRefMGR*>(m)->Select_Calc(e, c, prRef);
    };
    r.TotPeriodosAquisAnteriores = [](TComponent*, int prEmp, int prCol, TDateTime prData) {
        // Made and freed for the question.
        std::unique_ptr<TFeriasMGR> m(TFeriasMGR::CreateMgrFirst0(nullptr, false));
        m->SelectTodosOsPeridos(prEmp, prCol, prData);
        return m->Eof() ? 0 : m->FN("BDTOTPERCALC").AsInteger();
    };
    return true;
}();

}  // namespace
}  // namespace ondrel
