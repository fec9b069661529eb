/*
 * Ties a date edit to a lookup button and to the acquisition periods form. A click or F9 leads to
 * ChamaConsulta, which opens the form only when a master edit is set and passes this edit as the
 * caller; the answer comes back through RetornaConsulta. SetSearchButton has to come before
 * CreateWnd, which gives the button its look and click.
 */
#include "ui/uEdit_Date_IniPerAquis.h"

#include "core/uPaletaComponentes_RH.h"

namespace ondrel {

namespace {
const bool cRegistradoIniPerAquis = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_Date_IniPerAquis", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_Date_IniPerAquis(o);
                                             }}});
    return true;
}();
}  // namespace

void TEdit_Date_IniPerAquis::SetSearchButton(TSpeedButton* prBotao) {
    FSearchButton = prBotao;
    if (!prBotao) return;
    prBotao->Width = 22;
    prBotao->Height = 22;
    // Worked out once from the edit's current bounds, so set those first. With the defaults, top
    // is 0 + 10 - 11 = -1 and left is 0 + 80 + 2 = 82.
    prBotao->SetTop(Top + Height / 2 - prBotao->Height / 2);
    prBotao->SetLeft(Left + Width + 2);
}

void TEdit_Date_IniPerAquis::SetEnabledEdit(bool prValor) {
    SetEnabled(prValor);
    if (FSearchButton) FSearchButton->SetEnabled(prValor);
}

void TEdit_Date_IniPerAquis::CreateWnd() {
    if (!FSearchButton) return;
    FSearchButton->NumGlyphs = 2;
    FSearchButton->Flat = true;
    FSearchButton->SetHint("Consultar");
    FSearchButton->ShowHint = true;
    FSearchButton->Glyph = "SPCONSULTAEDIT";
    FSearchButton->OnClick = [this](TObject*) {
        if (!ReadOnly()) ChamaConsulta();
    };
}

void TEdit_Date_IniPerAquis::KeyDown(Word& prKey, TShiftState prShift) {
    constexpr Word cF9 = 0x78;
    if (prKey == cF9 && !(prShift & (ssShift | ssAlt | ssCtrl)) && !TeclouEsc()) ChamaConsulta();
}

void TEdit_Date_IniPerAquis::ChamaConsulta() {
    if (!FEditMaster) return;
    TPackages_Padrao_QEV formularios(this);
    formularios.CarregaForm("TfrConsultaPeriodosAquisitivos", this);
}

void TEdit_Date_IniPerAquis::RetornaConsulta(TRetConsPerAquis* prPerAquis) {
    // Without a handler the chosen period is dropped; the edit's own date is not changed here.
    if (FOnRetornaConsulta) FOnRetornaConsulta(this, prPerAquis);
}

}  // namespace ondrel
