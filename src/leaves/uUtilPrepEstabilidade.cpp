/*
 * Turns stability kinds into display texts and fills a combo by walking the enum's names from 0,
 * so an item's index equals its kind's value.
 */
#include "leaves/uUtilPrepEstabilidade.h"

#include "framework/StdCtrls.h"
#include "framework/TypInfo.h"

namespace ondrel::uUtilPrepEstabilidade {

std::string TPrepEstab::GetDescTipoEstabilidade(TTipoEstabilidadeSind prTipoEstabilidade) {
    switch (prTipoEstabilidade) {
        case esSituacao: return "Situação";
        case esCipa: return "Cipa";
        case esFerias: return "Férias";
    }
    // A kind added to the enum without a case would show as a blank combo item.
    return "";
}

void TPrepEstab::SetComboTipoEstabilidade(TComboBox* prCombo) {
    prCombo->Clear();
    // Every value that has a name, in order.
    for (int i = 0; !GetEnumName(TypeInfo<TTipoEstabilidadeSind>(), i).empty(); ++i)
        prCombo->Items().Add(GetDescTipoEstabilidade(static_cast<TTipoEstabilidadeSind>(i)));
    prCombo->SetItemIndex(0);
}

}  // namespace ondrel::uUtilPrepEstabilidade
