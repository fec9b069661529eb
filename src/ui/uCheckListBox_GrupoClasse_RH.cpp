/*
 * Keeps a check list in step with a TClasseFuncs set by using each item's index as the group's
 * ordinal. CreateWnd fills the texts and applies the stored set, SetSelectedClasses replaces that
 * set together with the checks, and GetItemsSelecionados reads the checks as they stand and leaves
 * the stored set alone.
 */
#include "ui/uCheckListBox_GrupoClasse_RH.h"

#include "core/uPaletaComponentes_RH.h"
#include "core/uUtil_RH.h"

namespace ondrel {

namespace {
// The check list holds at most sixteen groups (indices 0 to 15).
constexpr int cMaxItemGrupo = 15;

const bool cRegistradoGrupoClasse = [] {
    RegisterComponents("RH Standard", {{"TCheckListBox_GrupoClasse_RH", [](TComponent* o) -> TComponent* {
                                            return new TCheckListBox_GrupoClasse_RH(o);
                                        }}});
    return true;
}();
}  // namespace

TCheckListBox_GrupoClasse_RH::TCheckListBox_GrupoClasse_RH(TComponent* AOwner) : TCheckListBox_Padrao_QEV(AOwner) {
    SetColor("clBtnFace");
}

void TCheckListBox_GrupoClasse_RH::CreateWnd() {
    TCheckListBox_Padrao_QEV::CreateWnd();
    // A window may be created more than once, so the old items go first or every group would
    // appear twice.
    Clear();
    for (int i = 0; i < EnumCount<TClasseFunc>(); ++i) Items().Add(TPreencheCombosRH::GetDescClasseFunc(i));
    // Comes after the items exist, because checks are set by looping over them.
    SetSelectedClasses(FSelectedClasses);
}

void TCheckListBox_GrupoClasse_RH::SetSelectedClasses(const TClasseFuncs& prClasses) {
    FSelectedClasses = prClasses;
    for (int i = 0; i < Items().Count(); ++i)
        SetChecked(i, i <= cMaxItemGrupo && FSelectedClasses.Contains(TClasseFunc(i)));
}

TClasseFuncs TCheckListBox_GrupoClasse_RH::GetItemsSelecionados() const {
    TClasseFuncs r;
    // Both limits apply: an item past index 15 is neither read here nor checked by
    // SetSelectedClasses.
    for (int i = 0; i < Items().Count() && i <= cMaxItemGrupo; ++i)
        if (Checked(i)) r.Include(TClasseFunc(i));
    return r;
}

void TCheckListBox_GrupoClasse_RH::Resize() { TCheckListBox_Padrao_QEV::Resize(); }

void TUtilFunc::SetItemsComboClasse(TComboBox* prCombo) { TPreencheCombosRH::combo(prCombo, TypeInfo<TClasseFunc>()); }

}  // namespace ondrel
