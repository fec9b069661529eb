/*
 * Refuses a text that is no date by setting the inconsistency mark, and fills in the current day
 * on F2.
 */
#include "ui/uEdit_Date_Padrao_RH.h"

#include "core/uPaletaComponentes_RH.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uRelogio.h"

namespace ondrel {

bool TEdit_Date_Padrao_RH::ValidaData(bool prMensagem) {
    if (InvalidDate()) {
        if (prMensagem) DlgWarOk("Data inválida!");
        // The text goes either to the dialog or to the mark, not to both. A mark set earlier is
        // not cleared here and still makes the result false.
        pInconsistencia(prMensagem ? "" : "Data inválida!");
    }
    return !Inconsistencia();
}

void TEdit_Date_Padrao_RH::KeyDown(Word& prKey, TShiftState prShift) {
    if (prKey == VK_F2 && !(prShift & (ssShift | ssAlt | ssCtrl))) SetData(DateOf(Relogio().Agora()));
}

namespace {
const bool cRegistradoDatePadraoRH = [] {
    RegisterComponents("Rh Standard", {{"TEdit_Date_Padrao_RH", [](TComponent* o) -> TComponent* {
                                            return new TEdit_Date_Padrao_RH(o);
                                        }}});
    return true;
}();
}  // namespace

}  // namespace ondrel
