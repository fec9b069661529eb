/*
 * Registers the page control with the component palette when the program's static objects are
 * initialised.
 */
#include "ui/uPageControl_RH.h"

#include "core/uPaletaComponentes_RH.h"

namespace ondrel {

namespace {
const bool cRegistradoPageControlRH = [] {
    RegisterComponents("RH Win32", {{"TPageControl_RH", [](TComponent* o) -> TComponent* { return new TPageControl_RH(o); }}});
    return true;
}();
}  // namespace

}  // namespace ondrel
