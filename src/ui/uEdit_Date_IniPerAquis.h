#pragma once
// The start date of a vacation acquisition period, with a lookup button beside it that opens the
// employee's acquisition periods and hands the chosen one back.
#include <string>

#include "core/uClasses_RH.h"
#include "framework/uControlesLista_QEV.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TEdit_Date_IniPerAquis : public TEdit_Date_Padrao_QEV {
public:
    explicit TEdit_Date_IniPerAquis(TComponent* AOwner = nullptr) : TEdit_Date_Padrao_QEV(AOwner, tedData) {}
    std::string ClassName() const override { return "TEdit_Date_IniPerAquis"; }

    // The edit's place and size on its form.
    int Top = 0, Left = 0, Width = 80, Height = 21;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool prValor) { FReadOnly = prValor; }

    // Stores the button and places it: 22 by 22, centred on the edit, 2 pixels right of it.
    TSpeedButton* SearchButton() const { return FSearchButton; }
    void SetSearchButton(TSpeedButton* prBotao);
    // The button follows the edit.
    void SetEnabledEdit(bool prValor);
    TEdit* EditMaster() const { return FEditMaster; }
    void SetEditMaster(TEdit* prEdit) { FEditMaster = prEdit; }
    void SetOnRetornaConsulta(TNotifyRetornaConsPerAquis prEvento) { FOnRetornaConsulta = std::move(prEvento); }

    // At run time: the button's glyphs, hint and click.
    void CreateWnd();
    // F9: the lookup.
    void KeyDown(Word& prKey, TShiftState prShift);
    // With an employee edit, the acquisition periods form, called by this edit.
    void ChamaConsulta();
    // The form's answer: the chosen period goes to OnRetornaConsulta.
    void RetornaConsulta(TRetConsPerAquis* prPerAquis);

private:
    TSpeedButton* FSearchButton = nullptr;
    TEdit* FEditMaster = nullptr;
    TNotifyRetornaConsPerAquis FOnRetornaConsulta;
    bool FReadOnly = false;
};

}  // namespace ondrel
