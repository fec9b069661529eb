// The termination side of the leave entry controller: the employee's final terminations,
// registered for the leaves layer below.
#include <memory>

#include "leaves/uRegistroLancamentoSituacao.h"
#include "terminations/uRescisaoDBMGR.h"

namespace ondrel {

namespace {

const bool kLancSitRescisaoRegistrado = [] {
    RegistraRescisaoLancamentoSituacao([](TComponent* prOwner, int prCodEmp, int prCodCol, TDateTime& prData) {
        std::unique_ptr<TRescisaoMGR> resc(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
        (void)prOwner;
        resc->Search_Calc(prCodEmp, prCodCol);
        const int n = resc->RecordCount();
        if (n > 0) prData = DateOf(resc->FN("BDDATARESCISAO").AsDateTime());
        return n;
    });
    return true;
}();

}  // namespace

}  // namespace ondrel
