/*
 * Carries a nullable code as text, so that a missing pay item stays distinct from code 0.
 */
#include "leaves/uPrepSitPadraoDB.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TPrepSitPadrao::GetCODVER15DIASPD() const {
    const TField& f = const_cast<TPrepSitPadrao*>(this)->FN("BDCODVER15DIASPD");
    return f.IsNull() ? "null" : IntToStr(f.AsInteger());
}

void TPrepSitPadrao::SetCODVER15DIASPD(const std::string& prValor) {
    TField& f = FN("BDCODVER15DIASPD");
    // Accepts the getter's "null" back, in any letter case, as well as blank text.
    if (Trim(prValor).empty() || UpperCase(Trim(prValor)) == "NULL")
        f.Clear();
    else
        f.SetAsInteger(StrToInt(Trim(prValor)));
}

}  // namespace ondrel
