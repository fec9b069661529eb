#pragma once
// The framework's field list of generated screens, headless: one item per field, with the kind
// of edit that edits it (its link kind and, for code edits, the suite's search kind), the control
// made for it (Link), and the field's caption and read-only flag.
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Variants.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TFieldListItems : public TPersistent {
public:
    TFieldListItems() = default;
    ~TFieldListItems() override = default;

    std::string FieldName;
    std::string Caption;
    bool ReadOnly = false;
    // The control that edits the field (none until a screen makes it).
    TComponent* Link = nullptr;

    // The framework's own edit kind for the field and, for a code edit, its search kind.
    TTipoCampoBusca LinkType() const { return FLinkType; }
    virtual void SetLinkType(TTipoCampoBusca prTipo) { FLinkType = prTipo; }
    TTypeCodeQEV TypeSearch() const { return FTypeSearch; }
    void SetTypeSearch(TTypeCodeQEV prTipo) { FTypeSearch = prTipo; }

    // The framework's settings copied to another item.
    virtual void AssignTo(TFieldListItems& prDestino) const {
        prDestino.FieldName = FieldName;
        prDestino.Caption = Caption;
        prDestino.ReadOnly = ReadOnly;
        prDestino.FLinkType = FLinkType;
        prDestino.FTypeSearch = FTypeSearch;
    }
    // The framework's clearing of the field's control (its own link kinds only).
    virtual void ClearFieldsMod() {
        if (FLinkType != ltNenhum)
            if (auto* e = dynamic_cast<TEdit*>(Link)) e->Clear();
    }
    // The value of the field's control, and writing one into it (the framework's kinds).
    virtual Variant GetValueMod() const {
        auto* e = dynamic_cast<const TEdit*>(Link);
        return e ? Variant(e->Text()) : Variant::MakeNull();
    }
    virtual void SetValueMod(const Variant& prValor) {
        if (auto* e = dynamic_cast<TEdit*>(Link)) e->SetText(prValor.IsNullOrEmpty() ? std::string() : prValor.AsString());
    }
    virtual Variant GetValueKeysFilter() const { return GetValueMod(); }

private:
    TTipoCampoBusca FLinkType = ltNenhum;
    TTypeCodeQEV FTypeSearch = tcNenhumQEV;
};

// A cell of an editable grid being changed: the field, whether its column is shown, the column's
// options for an in-cell editor, and the cell's value (read and written back).
struct TGridChangeData {
    std::string FieldName;
    bool ColumnVisible = true;
    bool AceitaVazio = false, AceitaZero = false;
    int MaxLength = 0;
    Variant Valor;
};

// A container of a generated screen's fields: its field list and the editors it makes over the
// cells of its search grid.
class TFieldsContainer : public TComponent {
public:
    explicit TFieldsContainer(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TFieldsContainer"; }
    // Makes the field list (one item kind per container).
    virtual void FieldListCreate() {}
    std::vector<std::unique_ptr<TFieldListItems>>& FieldList() { return FFieldList; }
    // The item of a field; nullptr when there is none.
    TFieldListItems* FieldByName(const std::string& prCampo) const {
        for (const auto& f : FFieldList)
            if (f->FieldName == prCampo) return f.get();
        return nullptr;
    }
    // The editor over a cell (none here), and its value written back into the cell (nothing here).
    virtual void CreateAlterSearchDescendent(TComponent* prGrid, TGridChangeData& prDados, bool& prCriou,
                                             TComponent*& prEditor) {
        (void)prGrid, (void)prDados, (void)prEditor;
        prCriou = false;
    }
    virtual void SaveAlterSearchDescendent(TObject* prSender, TGridChangeData& prDados, TComponent* prEditor) {
        (void)prSender, (void)prDados, (void)prEditor;
    }
    // The master edits the container hands its code editors (a company edit, a plan edit).
    std::vector<TEditMasterItem> FieldsMasters;

protected:
    std::vector<std::unique_ptr<TFieldListItems>> FFieldList;
};

}  // namespace ondrel
