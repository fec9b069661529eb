// The termination entry controller's check of the union's base-date stability: registered when
// the library loads.
#include "terminations/uRegistroRescisaoSuperior.h"
#include "unions_benefits/uSindTrabDBMGR.h"

namespace ondrel {

namespace {

const bool kRescisaoSindicatoRegistrado = [] {
    RegistraRescisaoEstabDataBase([](TComponent* prOwner, int prCodSind, TDateTime prDataResc, TDateTime prDataAviso) {
        return TSindTrabMGR::VerificaEstabilidadeDataBase(prOwner, prCodSind, prDataResc, prDataAviso);
    });
    return true;
}();

}  // namespace

}  // namespace ondrel
