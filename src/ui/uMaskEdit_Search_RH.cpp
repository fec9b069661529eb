/*
 * Hands a masked edit's exit and keystrokes to its grid, and registers the edit for the palette.
 */
#include "ui/uMaskEdit_Search_RH.h"

#include "core/uPaletaComponentes_RH.h"

namespace ondrel {

namespace {
const bool cRegistradoMaskSearchRH = [] {
    RegisterComponents("RH Data Controls",
                       {{"TMaskEdit_Search_RH", [](TComponent* o) -> TComponent* { return new TMaskEdit_Search_RH(o); }}});
    return true;
}();
}  // namespace

void TMaskEdit_Search_RH::DoExit() {
    // The virtual ClassName must match exactly, so a derived edit forwards its own events instead
    // of being reported twice.
    if (ClassName() == "TMaskEdit_Search_RH" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

void TMaskEdit_Search_RH::KeyDown(Word& prKey, TShiftState prShift) {
    if (ClassName() == "TMaskEdit_Search_RH" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

}  // namespace ondrel
