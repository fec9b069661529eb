/*
 * Gives termination settings their display texts and fills combos with them. Notice and initiative
 * texts derive from the enumeration names, while the FGTS guide has fixed phrases.
 */
#include "terminations/uUtilPrepRescisao.h"

#include "core/uUtil_RH.h"
#include "framework/StdCtrls.h"
#include "framework/TypInfo.h"

namespace ondrel::uUtilPrepRescisao {

// The 4 skips the three-letter prefix; the matching combo passes the same 4, so both show the same
// text.
std::string TPrepResc::GetDescAvPrevio(TAvPResc prAvPrevio) {
    return getStrType(TypeInfo<TAvPResc>(), prAvPrevio, 4);
}

std::string TPrepResc::GetDescIniciativa(TIniPResc prIni) { return getStrType(TypeInfo<TIniPResc>(), prIni, 4); }

std::string TPrepResc::GetDescTipoMovimentacao(int prTipoMov) {
    return TPreencheCombosRH::GetDescTTipoPResc(prTipoMov);
}

std::string TPrepResc::GetDescGRRF(int prGRRF) {
    switch (prGRRF) {
        case gprExpSEFIP: return "GFD Mensal / Exportar para SEFIP";
        case gprEmitirGRRF: return "GFD Rescisório / Exportar para GRRF";
        case gprExSEFIP_EmGRRF: return "GFD Rescisório / Exportar para SEFIP e GRRF";
    }
    return "";
}

void TPrepResc::SetComboAvPrevio(TComboBox* prCombo) { setStrListTypeCombo(TypeInfo<TAvPResc>(), prCombo, 4, 0); }

void TPrepResc::SetComboIniciativa(TComboBox* prCombo) {
    setStrListTypeCombo(TypeInfo<TIniPResc>(), prCombo, 4, 0);
}

void TPrepResc::SetComboGRRF(TComboBox* prCombo) {
    prCombo->Clear();
    // Every value whose name maps back to it, in order.
    const PTypeInfo wTipo = TypeInfo<TGRPResc>();
    // Items are added from 0 upwards, so an item's index equals its enumeration value. A new value
    // without a case in GetDescGRRF would appear as a blank item.
    for (int i = 0; GetEnumValue(wTipo, GetEnumName(wTipo, i)) == i; ++i) prCombo->Items().Add(GetDescGRRF(i));
    prCombo->SetItemIndex(0);
}

}  // namespace ondrel::uUtilPrepRescisao
