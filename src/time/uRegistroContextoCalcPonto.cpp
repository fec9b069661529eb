// Time and attendance hands the calculation context (a layer below) its manager of the
// employees' weekday schedules, at load time.
#include "calc/uContextoCalcRegistro.h"
#include "time/uQHDiasDBMGR.h"

namespace ondrel {
namespace {

const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.CriaQHDias = [](TComponent* o) -> TDAOFactory* { return TQHDiasMGR::CreateMgrFirst0(o, false); };
    r.SelectQHDias = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef, int prDiaSemana) {
        static_cast<TQHDiasMGR*>(m)->Select_Calculo(e, c, prDiaSemana, prRef);
    };
    r.SelectQHDiasHN = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef, int prDiaSemana) {
        static_cast<TQHDiasMGR*>(m)->Select_CalculoHN(e, c, prDiaSemana, prRef);
    };
    return true;
}();

}  // namespace
}  // namespace ondrel
