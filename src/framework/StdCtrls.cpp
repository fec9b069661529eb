/*
 * Keeps check marks in a vector that may lag behind the items: reading treats a missing mark as
 * unchecked, and writing first grows the vector.
 */
#include "framework/StdCtrls.h"

namespace ondrel {

bool TCheckListBox::Checked(int Index) const {
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(Index) + ")");
    return Index < int(FChecked.size()) && FChecked[Index];
}

void TCheckListBox::SetChecked(int Index, bool Value) {
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(Index) + ")");
    if (int(FChecked.size()) < FItems.Count()) FChecked.resize(FItems.Count(), false);
    FChecked[Index] = Value;
}

void TCheckListBox::CheckAll(bool Value) {
    // assign also drops marks left over from removed items, so the vector matches the item count
    // again.
    FChecked.assign(FItems.Count(), Value);
}

}  // namespace ondrel
