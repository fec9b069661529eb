/*
 * Turns the enumerations of a union's settings into texts for combos and lists. Vacation-average
 * texts are added in enumeration order, so an item's index equals its stored value. ComboMedFer
 * and SetListaTipo share one filler, while ComboTipoContr relies on setStrListTypeCombo.
 */
#include "unions_benefits/uSindTrab.h"

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/StdCtrls.h"

namespace ondrel::uSindTrab {

namespace {

void SindTrabComboTextos(TStrings& prItens, PTypeInfo prType) {
    // Emptied before the type check, so an unsupported type leaves no texts of an earlier fill
    // behind.
    prItens.Clear();
    if (prType != TypeInfo<TSindMedFer>()) return;
    for (int i = 0; i < EnumCount<TSindMedFer>(); ++i) prItens.Add(TSindTrab::getDescMedFer(int16_t(i)));
}

}  // namespace

std::string TSindTrab::getDescMedFer(int16_t prValor) {
    switch (prValor) {
        case smfMesTrab: return "Faz a média dos últimos meses trabalhados";
        case smfMesAqui: return "Faz a média dos últimos meses dentro do período aquisitivo";
        default: return "Não informado";
    }
}

void TSindTrab::ComboMedFer(TComboBox* prCombo) { combo(prCombo, TypeInfo<TSindMedFer>()); }

void TSindTrab::SetListaTipo(TStringList*& prLista, PTypeInfo prType) { SindTrabComboTextos(*prLista, prType); }

void TSindTrab::ComboTipoContr(TComboBox* prCombo) {
    setStrListTypeCombo(TypeInfo<TTipoContrSind>(), prCombo, 4, 0);
}

void TSindTrab::combo(TComboBox* prCombo, PTypeInfo prType) {
    SindTrabComboTextos(prCombo->Items(), prType);
    prCombo->SetItemIndex(0);
}

}  // namespace ondrel::uSindTrab
