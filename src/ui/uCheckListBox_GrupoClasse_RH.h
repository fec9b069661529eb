#pragma once
// The check list of worker class groups: one item per class group in the enumeration's order
// (item i stands for group i), checked from a stored set.
#include "core/uRHTypes.h"
#include "framework/uControlesLista_QEV.h"

namespace ondrel {

class TCheckListBox_GrupoClasse_RH : public TCheckListBox_Padrao_QEV {
public:
    explicit TCheckListBox_GrupoClasse_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TCheckListBox_GrupoClasse_RH"; }

    // The items: the text of every class group, in order.
    void CreateWnd() override;
    // Stores the set and checks exactly its items.
    void SetSelectedClasses(const TClasseFuncs& prClasses);
    const TClasseFuncs& GetSelectedClasses() const { return FSelectedClasses; }
    // The groups checked now.
    TClasseFuncs GetItemsSelecionados() const;
    // A new size keeps the checks the user made.
    void Resize() override;

private:
    TClasseFuncs FSelectedClasses;
};

// Fills a combo with the texts of the worker class groups.
class TUtilFunc {
public:
    static void SetItemsComboClasse(TComboBox* prCombo);
};

}  // namespace ondrel
