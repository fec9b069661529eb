#pragma once
// Generated screens: the RH edit that edits a field, and the combo of the HR tables.
#include <string>

#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"
#include "ui/uFieldsContainerRH.h"

namespace ondrel {

// Creates the RH edit of a field's link kind on the parent at top + 14 and the given left, named
// with a prefix and the field name without its two-letter column prefix; none (and the message
// "TipoLinkRH não selecionado.") for another kind.
TEdit* fGetComponentTipoLinkMod(const TFieldListItemsRH& prItem, TComponent* prForm, int prTop, TComponent* prParent,
                                int prLeft);
// The edit's place on its parent (generated screens only).
struct TPosicaoEditRH {
    TComponent* Parent = nullptr;
    int Top = 0, Left = 0;
};
TPosicaoEditRH PosicaoEditGerado(const TEdit* prEdit);

// The combo's items become the names of the list that begin with "KRH", in list order.
void SetItemsComboTable(TComboBox* prCombo, const TStrings& prTabelas);

}  // namespace ondrel
