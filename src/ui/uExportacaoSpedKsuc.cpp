/*
 * Registers the SPED export form's class by name during static initialisation.
 */
#include "ui/uExportacaoSpedKsuc.h"

namespace ondrel {

namespace {
const bool kRegistraExportacaoSpedKsuc = [] {
    RegisterClass<TfrExportacaoSpedKsuc>("TfrExportacaoSpedKsuc");
    return true;
}();
}  // namespace

}  // namespace ondrel
