#pragma once
// The framework's standard check box, tool button, label, combo box and plain text edit, headless:
// what screen controllers read and set on them (checked state, enabled state, caption, the chosen
// item, the text), and the data grid bound to a data source.
#include <string>

#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TDataSource;

class TCheckBox_Padrao_QEV : public TControl {
public:
    explicit TCheckBox_Padrao_QEV(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TCheckBox_Padrao_QEV"; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool prValor) { FChecked = prValor; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& prValor) { FCaption = prValor; }

private:
    bool FChecked = false;
    std::string FCaption;
};

// A toolbar button of a screen (confirm, delete): the screen's controller turns it on and off.
class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TToolButton"; }
};

class TLabel_Padrao_QEV : public TLabel {
public:
    explicit TLabel_Padrao_QEV(TComponent* AOwner = nullptr) : TLabel(AOwner) {}
    std::string ClassName() const override { return "TLabel_Padrao_QEV"; }
    // A frozen label is left as it is when its edit's enabling changes.
    bool Congelado() const { return FCongelado; }
    void SetCongelado(bool prValor) { FCongelado = prValor; }

private:
    bool FCongelado = false;
};

class TComboBox_Padrao_QEV : public TComboBox {
public:
    explicit TComboBox_Padrao_QEV(TComponent* AOwner = nullptr) : TComboBox(AOwner) {}
    std::string ClassName() const override { return "TComboBox_Padrao_QEV"; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool prValor) { FEnabled = prValor; }

private:
    bool FEnabled = true;
};

// The plain text edit of the screens.
class TEdit_String_Padrao : public TEdit {
public:
    explicit TEdit_String_Padrao(TComponent* AOwner = nullptr) : TEdit(AOwner) {}
    std::string ClassName() const override { return "TEdit_String_Padrao"; }
};

// A data grid: screen controllers bind it to the data source whose rows it shows.
class TDBGrid_Padrao_QEV : public TControl {
public:
    explicit TDBGrid_Padrao_QEV(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TDBGrid_Padrao_QEV"; }
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* prDataSource) { FDataSource = prDataSource; }

private:
    TDataSource* FDataSource = nullptr;
};

}  // namespace ondrel
