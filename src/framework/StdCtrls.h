#pragma once
// Headless stand-ins of the controls that business code fills and reads: a combo box and a check
// list box, each with its items (a TStrings) and the selected item, and a captioned panel.
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

class TComboBox : public TComponent {
public:
    explicit TComboBox(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TComboBox"; }

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }

    // -1 when nothing is selected; an index outside the items selects nothing.
    int ItemIndex() const { return FItemIndex < FItems.Count() ? FItemIndex : -1; }
    void SetItemIndex(int Value) { FItemIndex = (Value >= 0 && Value < FItems.Count()) ? Value : -1; }
    // The selected item's text (empty when nothing is selected).
    std::string Text() const { int i = ItemIndex(); return i >= 0 ? FItems[i] : std::string(); }

    // Empties the items and the selection.
    void Clear() { FItems.Clear(); FItemIndex = -1; }

private:
    TStringList FItems;
    int FItemIndex = -1;
};

// How a caption sits in its control.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A panel showing a caption: the description a code edit puts beside the code.
class TPanel : public TComponent {
public:
    explicit TPanel(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TPanel"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    // How the caption sits in the panel.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }

private:
    std::string FCaption;
    TAlignment FAlignment = taCenter;
};

class TCheckListBox : public TComponent {
public:
    explicit TCheckListBox(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TCheckListBox"; }

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }

    // The check mark of item Index; items added or removed after a mark keep their own marks
    // only by position, as the control does.
    bool Checked(int Index) const;
    void SetChecked(int Index, bool Value);

    int ItemIndex() const { return FItemIndex < FItems.Count() ? FItemIndex : -1; }
    void SetItemIndex(int Value) { FItemIndex = (Value >= 0 && Value < FItems.Count()) ? Value : -1; }

    void Clear() { FItems.Clear(); FChecked.clear(); FItemIndex = -1; }
    void CheckAll(bool Value);

private:
    TStringList FItems;
    std::vector<bool> FChecked;
    int FItemIndex = -1;
};

}  // namespace ondrel
