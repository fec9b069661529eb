#include "framework/Forms.h"

#include "framework/uEdits_QEV.h"

namespace ondrel {

void TSpeedButton::Click() {
    if (FAlterna) FDown = !FDown;
    if (OnClick) OnClick(this);
}

void TForm::Show() {
    FormShow(this);
    FShowing = true;
}

void TForm::Activate() { OnActivate(this); }

void TForm::Deactivate() { OnDeactivate(this); }

void TForm::KeyDown(Word& prKey, TShiftState prShift) {
    // The form sees the key first; a key it takes (sets to 0) does not reach the control.
    FormKeyDown(this, prKey, prShift);
    if (prKey == 0) return;
    FUltimaTecla = prKey;
    if (auto* ed = dynamic_cast<TEdit*>(FActiveControl)) {
        ed->SetTeclouEsc(prKey == VK_ESCAPE);
        ed->SetTeclouShiftTab(prKey == VK_TAB && (prShift & ssShift));
    }
}

void TForm::FocaControle(TComponent* prControle) {
    if (prControle == FActiveControl) return;
    TComponent* antigo = FActiveControl;
    // The control being left still has the focus while its exit event runs (a handler may move it
    // elsewhere: then that move stands, and the control does not get its exit event twice).
    if (antigo && antigo != FSaindo) {
        auto it = FOnExit.find(antigo);
        if (it != FOnExit.end() && it->second) {
            FSaindo = antigo;
            try {
                it->second(antigo);
            } catch (...) {
                FSaindo = nullptr;
                throw;
            }
            FSaindo = nullptr;
        }
        if (FActiveControl != antigo) return;
    }
    FActiveControl = prControle;
    FUltimaTecla = 0;
    if (auto* ed = dynamic_cast<TEdit*>(prControle)) {
        ed->SetTeclouEsc(false);
        ed->SetTeclouShiftTab(false);
    }
    if (prControle) {
        auto it = FOnEnter.find(prControle);
        if (it != FOnEnter.end() && it->second) it->second(prControle);
    }
}

bool TForm::Close() {
    bool pode = true;
    FormCloseQuery(this, pode);
    if (!pode) return false;
    TCloseAction acao = caHide;
    FormClose(this, acao);
    if (acao == caNone) return false;
    FShowing = false;
    return true;
}

}  // namespace ondrel

namespace ondrel {

TForm* GetFormMaisProximo(TComponent* prComponente) {
    for (TComponent* c = prComponente; c; c = c->Owner())
        if (auto* f = dynamic_cast<TForm*>(c)) return f;
    return nullptr;
}

}  // namespace ondrel
