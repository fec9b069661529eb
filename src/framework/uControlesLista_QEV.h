#pragma once
// The framework's lookup combo, check list and page control, headless: the value behind the
// chosen item, the checks of a list and the pages of a control.
#include <string>
#include <vector>

#include "framework/Forms.h"
#include "framework/StdCtrls.h"

namespace ondrel {

// A combo whose items each stand for a stored value (a category code behind its text).
class TComboBox_Loockup_Padrao_QEV : public TComboBox {
public:
    explicit TComboBox_Loockup_Padrao_QEV(TComponent* AOwner = nullptr) : TComboBox(AOwner) {}
    std::string ClassName() const override { return "TComboBox_Loockup_Padrao_QEV"; }
    void AddItem(const std::string& prTexto, const std::string& prValor) {
        Items().Add(prTexto);
        FValores.push_back(prValor);
    }
    // The chosen item's value; empty when nothing is chosen.
    std::string Valor() const {
        int i = ItemIndex();
        return i >= 0 && size_t(i) < FValores.size() ? FValores[size_t(i)] : std::string();
    }

private:
    std::vector<std::string> FValores;
};

// The calculation-type combo: its items are the calculation types in order, so the chosen item's
// index is the type (-1: none chosen).
class TComboBox_TipoCalc_QEV : public TComboBox {
public:
    explicit TComboBox_TipoCalc_QEV(TComponent* AOwner = nullptr) : TComboBox(AOwner) {}
    std::string ClassName() const override { return "TComboBox_TipoCalc_QEV"; }
    int GetTipoComboCalc() const { return ItemIndex(); }
    void SetIndexTipo(int prTipo) { SetItemIndex(prTipo); }
};

// The standard check list of the screens, with a background colour and a size.
class TCheckListBox_Padrao_QEV : public TCheckListBox {
public:
    explicit TCheckListBox_Padrao_QEV(TComponent* AOwner = nullptr) : TCheckListBox(AOwner) {}
    std::string ClassName() const override { return "TCheckListBox_Padrao_QEV"; }
    const std::string& Color() const { return FColor; }
    void SetColor(const std::string& prCor) { FColor = prCor; }
    // The window is made (items that depend on it are filled here).
    virtual void CreateWnd() {}
    // The control changed size.
    virtual void Resize() {}

private:
    std::string FColor = "clWindow";
};

// The standard page control: its pages' captions and the active one.
class TPageControl_QEV : public TComponent {
public:
    explicit TPageControl_QEV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TPageControl_QEV"; }
    std::vector<std::string>& Paginas() { return FPaginas; }
    int ActivePageIndex() const { return FAtiva; }
    void SetActivePageIndex(int prIndice) { FAtiva = prIndice >= 0 && prIndice < int(FPaginas.size()) ? prIndice : -1; }

private:
    std::vector<std::string> FPaginas;
    int FAtiva = -1;
};

}  // namespace ondrel
