/*
 * Lists the calculation types in enum order, so an item's index equals its type's ordinal and a
 * plain cast converts between them.
 */
#include "core/uComboBox_TipoCalculos_RH.h"

#include "core/uUtil_RH.h"

namespace ondrel {

TComboBox_TipoCalculos_RH::TComboBox_TipoCalculos_RH(TComponent* AOwner) : TComboBox(AOwner) {
    for (int i = 0; i < EnumCount<TTipoComboCalc>(); ++i) Items().Add(EnumText(TypeInfo<TTipoComboCalc>(), i));
    SetItemIndex(0);
}

TTipoComboCalc TComboBox_TipoCalculos_RH::TipoCalculo() const {
    return ItemIndex() < 0 ? ccTodos : TTipoComboCalc(ItemIndex());
}

}  // namespace ondrel
