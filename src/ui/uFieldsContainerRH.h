#pragma once
// The RH edits on generated screens: a field-list item that names an RH link kind and an RH code
// kind (exclusive with the framework's own kinds), and reads and writes its field through the RH
// edit made for it.
#include <string>

#include "core/uRHTypes.h"
#include "framework/uFieldListItems.h"

namespace ondrel {

class TFieldListItemsRH : public TFieldListItems {
public:
    TLinkTypeRH TipoLinkRH() const { return FTipoLinkRH; }
    void SetTipoLinkRH(TLinkTypeRH prTipo);
    TTypeCodeRH TypeCodeRH() const { return FTypeCodeRH; }
    void SetTypeCodeRH(TTypeCodeRH prTipo);
    // A framework kind other than ltNenhum drops the RH link kind.
    void SetLinkType(TTipoCampoBusca prTipo) override;

    // Both RH settings, then the framework's.
    void AssignTo(TFieldListItems& prDestino) const override;
    void ClearFieldsMod() override;
    Variant GetValueMod() const override;
    void SetValueMod(const Variant& prValor) override;
    Variant GetValueKeysFilter() const override;

private:
    TLinkTypeRH FTipoLinkRH = ltNenhumRH;
    TTypeCodeRH FTypeCodeRH = tcNenhumRH;
};

// The fields container of generated screens whose fields are edited in the grid by RH edits.
class TFieldsContainerRH : public TFieldsContainer {
public:
    explicit TFieldsContainerRH(TComponent* AOwner = nullptr) : TFieldsContainer(AOwner) {}
    std::string ClassName() const override { return "TFieldsContainerRH"; }
    // Items of RH kinds.
    void FieldListCreate() override;
    TFieldListItemsRH* AddFieldRH(const std::string& prCampo);
    // The in-cell editor by the item's RH code kind, else its RH link kind, owned by the grid's
    // owner and filled from the cell.
    void CreateAlterSearchDescendent(TComponent* prGrid, TGridChangeData& prDados, bool& prCriou,
                                     TComponent*& prEditor) override;
    // The editor's value written back into the cell.
    void SaveAlterSearchDescendent(TObject* prSender, TGridChangeData& prDados, TComponent* prEditor) override;

protected:
    // Hooks of descendants for items without an RH kind (nothing here).
    virtual void CreateAlterSearchDescendentRH(TComponent*, TGridChangeData&, bool&, TComponent*&) {}
    virtual void SaveAlterSearchDescendentRH(TObject*, TGridChangeData&, TComponent*) {}
};

}  // namespace ondrel
