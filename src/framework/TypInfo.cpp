/*
 * Maps enum ordinals to names or display texts and names back to ordinals through a type's tables,
 * and fills combo boxes from them.
 */
#include "framework/TypInfo.h"

#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"

namespace ondrel {

std::string GetEnumName(PTypeInfo ATypeInfo, int Value) {
    if (!ATypeInfo || Value < 0 || Value >= ATypeInfo->Count) return std::string();
    return ATypeInfo->Names[Value];
}

int GetEnumValue(PTypeInfo ATypeInfo, const std::string& Name) {
    if (!ATypeInfo || Name.empty()) return -1;
    for (int i = 0; i < ATypeInfo->Count; ++i)
        if (SameText(ATypeInfo->Names[i], Name)) return i;
    return -1;
}

std::string EnumText(PTypeInfo ATypeInfo, int Value) {
    if (!ATypeInfo) return std::string();
    if (ATypeInfo->Texts && Value >= 0 && Value < ATypeInfo->Count) return ATypeInfo->Texts[Value];
    return ATypeInfo->OtherText ? ATypeInfo->OtherText : std::string();
}

// APos is a 1-based character position, so 3 turns rfReplaceAll into ReplaceAll.
std::string getStrType(PTypeInfo ATypeInfo, int Value, int APos) {
    return Copy(GetEnumName(ATypeInfo, Value), APos < 1 ? 1 : APos);
}

void setStrListTypeCombo(PTypeInfo ATypeInfo, TComboBox* ACombo, int APos, int ASelecao) {
    if (!ACombo) return;
    ACombo->Clear();
    for (int i = 0;; ++i) {
        std::string name = GetEnumName(ATypeInfo, i);
        // Past the last value the name is empty and looks up as -1, which ends the loop; a name
        // repeating an earlier one, ignoring ASCII case, ends it too.
        if (GetEnumValue(ATypeInfo, name) != i) break;
        ACombo->Items().Add(getStrType(ATypeInfo, i, APos));
    }
    ACombo->SetItemIndex(ASelecao);
}

}  // namespace ondrel
