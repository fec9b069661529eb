#pragma once
// The FGTS option date of the employee registration form: checked against the admission date and
// the FGTS category with the legal cut-off dates of each category.
#include <string>

#include "framework/uControlesLista_QEV.h"
#include "ui/uEdit_Date_Padrao_RH.h"

namespace ondrel {

class TEdit_DataOpcaoFgts : public TEdit_Date_Padrao_RH {
public:
    explicit TEdit_DataOpcaoFgts(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TEdit_DataOpcaoFgts"; }

    TEdit_Date_Padrao_QEV* DataAdmissao() const { return FDataAdmissao; }
    void SetDataAdmissao(TEdit_Date_Padrao_QEV* prEdit) { FDataAdmissao = prEdit; }
    // The FGTS category: the chosen item's value, 1 to 7 for categories 01 to 07.
    TComboBox_Loockup_Padrao_QEV* Categoria() const { return FCategoria; }
    void SetCategoria(TComboBox_Loockup_Padrao_QEV* prCombo) { FCategoria = prCombo; }
    const std::string& Hint() const { return FHint; }
    bool ShowHint() const { return FShowHint; }

    // The framework's validation, then the category rules; the first message marks the edit
    // inconsistent. True when the edit is consistent afterwards.
    bool ValidaData(bool prMensagem) override;
    // F3: the admission date.
    void KeyDown(Word& prKey, TShiftState prShift) override;
    void DoEnter() override;
    void SetFocus();

private:
    // The message of the first rule the dates break; empty when none.
    std::string RegraViolada() const;

    TEdit_Date_Padrao_QEV* FDataAdmissao = nullptr;
    TComboBox_Loockup_Padrao_QEV* FCategoria = nullptr;
    std::string FHint;
    bool FShowHint = false;
};

}  // namespace ondrel
