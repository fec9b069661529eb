/*
 * Supplies the captions of union holiday kinds to combos and string lists. Both fillers walk
 * tfTodas to tfNormais through GetDescTipoFeriasSind, so an item's index equals its code.
 */
#include "unions_benefits/uUtilTipoFeriadoSind.h"

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/StdCtrls.h"

namespace ondrel {

std::string TTipoFeriadoSindicato::GetDescTipoFeriasSind(int prTipoFeriasSind) {
    switch (prTipoFeriasSind) {
        case tfTodas: return "Todas";
        case tfColetivas: return "Coletivas";
        case tfNormais: return "Normais";
        default: return "";
    }
}

void TTipoFeriadoSindicato::SetListaTipoFeriasSind(TStringList* prStringList) {
    prStringList->Clear();
    // The loop relies on the enumeration being contiguous; a kind added after tfNormais needs a
    // new upper bound here and in the combo.
    for (int i = tfTodas; i <= tfNormais; ++i) prStringList->Add(GetDescTipoFeriasSind(i));
}

void TTipoFeriadoSindicato::SetComboTipoFeriasSind(TComboBox* prCombo) {
    prCombo->Items().Clear();
    for (int i = tfTodas; i <= tfNormais; ++i) prCombo->Items().Add(GetDescTipoFeriasSind(i));
    prCombo->SetItemIndex(0);
}

}  // namespace ondrel
