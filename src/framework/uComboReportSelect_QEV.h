#pragma once
// The report screens' model selector: a combo whose items are the models of a report and whose
// selected text names the model to print, and the screens' check box.
#include "framework/StdCtrls.h"

namespace ondrel {

class TComboReportSelect_QEV : public TComboBox {
public:
    explicit TComboReportSelect_QEV(TComponent* AOwner = nullptr) : TComboBox(AOwner) {}
    std::string ClassName() const override { return "TComboReportSelect_QEV"; }
    // Selects the item of that text (case-blind); none when no item has it.
    void SelecionaModelo(const std::string& prModelo);
};

class TCheckBox_Padrao_QEV : public TComponent {
public:
    explicit TCheckBox_Padrao_QEV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TCheckBox_Padrao_QEV"; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool prValor) { FChecked = prValor; }

private:
    bool FChecked = false;
};

}  // namespace ondrel
