// The termination entry controller asks the daily schedules whether the employee works on
// Saturdays (for the weekly-rest box): registered when the library loads.
#include <memory>

#include "framework/SysUtils.h"
#include "terminations/uRegistroRescisaoSuperior.h"
#include "time/uQHDiasDBMGR.h"

namespace ondrel {

namespace {

const bool kRescisaoPontoRegistrado = [] {
    RegistraRescisaoTrabalhaSabado([](TComponent* prOwner, int prEmp, int prCol, int prRef) {
        std::unique_ptr<TQHDiasMGR> dias(TQHDiasMGR::CreateMgr(nullptr, false));
        (void)prOwner;
        dias->Select_LancaRescisao(IntToStr(prEmp), IntToStr(prCol), prRef);
        return !dias->IsEmpty();
    });
    return true;
}();

}  // namespace

}  // namespace ondrel
