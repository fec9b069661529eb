// The leaves and absences hand the calculation context (a layer below) their managers of the
// month's absence entries and leaves, at load time.
#include "calc/uContextoCalcRegistro.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "leaves/uSitColDBMGR.h"

namespace ondrel {
namespace {

const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.CriaFaltas = [](TComponent* o) -> TDAOFactory* { return TFaltasItensMGR::CreateMgrFirst0(o, false); };
    r.SelectFalRef = [](TDAOFactory* m, const std::string& e, const std::string& c, const std::string& i,
                        const std::string& f) { static_cast<TFaltasItensMGR*>(m)->SelectFalRef(e, c, i, f); };
    r.QtdHorasFaltasDia = [](TDAOFactory* m, TDateTime d, int e, int c, Currency h) {
        auto* f = dynamic_cast<TFaltasItensMGR*>(m);
        return f ? f->GetQtdHorasFaltasDia(d, e, c, h) : h;
    };
    r.CriaSituacoes = [](TComponent* o) -> TDAOFactory* { return TSitColMGR::CreateMgrFirst0(o, false); };
    r.SelectSitRef = [](TDAOFactory* m, const std::string& e, const std::string& c, const std::string& i,
                        const std::string& f) {
        static_cast<TSitColMGR*>(m)->SelectSitRef(e, c, i, f, false, false, false);
    };
    return true;
}();

}  // namespace
}  // namespace ondrel
