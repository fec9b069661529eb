/*
 * Converts a nullable code column to and from statement text, with null standing for the empty
 * column.
 */
#include "leaves/uKRH_BASE_TPREPSIT_DIA_PADRAODB.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_BASE_TPREPSIT_DIA_PADRAO::GetCODVER15DIASPD() const {
    const TField& f = const_cast<TKRH_BASE_TPREPSIT_DIA_PADRAO*>(this)->FN("BDCODVER15DIASPD");
    return f.IsNull() ? "null" : IntToStr(f.AsInteger());
}

void TKRH_BASE_TPREPSIT_DIA_PADRAO::SetCODVER15DIASPD(const std::string& prValor) {
    TField& f = FN("BDCODVER15DIASPD");
    // Accepts the getter's null text, so its result can be set back unchanged.
    if (Trim(prValor).empty() || UpperCase(Trim(prValor)) == "NULL")
        f.Clear();
    else
        f.SetAsInteger(StrToInt(Trim(prValor)));
}

}  // namespace ondrel
