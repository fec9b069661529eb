#pragma once
// The plain date edit of the HR screens: the framework's date edit with the inconsistency mark
// and the keys a check reads (Esc, Shift+Tab, the up arrow); the base of the FGTS option date.
#include <string>

#include "framework/uEdits_QEV.h"
#include "framework/uEdits_Search_QEV.h"

namespace ondrel {

class TEdit_Date_Padrao_RH : public TEdit_Date_Padrao_QEV, public TSearchEditEstado {
public:
    explicit TEdit_Date_Padrao_RH(TComponent* AOwner = nullptr) : TEdit_Date_Padrao_QEV(AOwner, tedData) {
        SetEditMask("99/99/9999;1; ");
    }
    std::string ClassName() const override { return "TEdit_Date_Padrao_RH"; }

    // The framework's validation: a text that is no date is refused ("Data inválida!", shown only
    // with prMensagem). True when the edit is consistent afterwards.
    virtual bool ValidaData(bool prMensagem);
    // F2: today's date (the framework date edit's own key).
    virtual void KeyDown(Word& prKey, TShiftState prShift);
    virtual void DoEnter() {}
    void Clear() override {
        TEdit_Date_Padrao_QEV::Clear();
        LimpaInconsistencia();
    }
};

}  // namespace ondrel
