/*
 * Gives the text of a civil status and fills a combo so that item i shows the text of ordinal i; a
 * null combo is ignored.
 */
#include "framework/uPreencheCombos_QEV.h"

#include "framework/StdCtrls.h"

namespace ondrel {

std::string GetDescEstadoCivil(int prOrd) { return EnumText(TypeInfo<TEstadoCivil>(), prOrd); }

void TPreencheCombosQEV::combo(TComboBox* prCombo, PTypeInfo prType) {
    if (!prCombo) return;
    prCombo->Clear();
    if (prType != TypeInfo<TEstadoCivil>()) return;
    for (int i = 0; i < prType->Count; ++i) prCombo->Items().Add(EnumText(prType, i));
    prCombo->SetItemIndex(0);
}

}  // namespace ondrel
