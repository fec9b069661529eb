// The union registries hand the acquisition-period engine (a layer below) their managers of the
// union vacation rules and union holidays, at load time.
#include "unions_benefits/uFeriSindDBMGR.h"
#include "unions_benefits/uSindFeriasDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"

namespace ondrel {
namespace {

const bool kFeriasSindicatoRegistrado = [] {
    TRegistroSindicatoFerias& r = RegistroSindicatoFerias();
    r.CriaSindFerias = [](TComponent* prOwner) -> TDAOFactory* { return TSindFeriasMGR::CreateMgr(prOwner, false); };
    r.SelectSindFerias = [](TDAOFactory* prMgr, const std::string& prWhere) {
        static_cast<TSindFeriasMGR*>(prMgr)->SelectProcessoCalc(prWhere);
    };
    r.CriaFeriSind = [](TComponent* prOwner) -> TDAOFactory* { return TFeriSindMGR::CreateMgr(prOwner, false); };
    r.SelectFeriSind = [](TDAOFactory* prMgr, const std::string& prWhere) {
        static_cast<TFeriSindMGR*>(prMgr)->Select_Calc(prWhere);
    };
    return true;
}();

}  // namespace
}  // namespace ondrel
