#pragma once
// The text search edit of the HR screens: with kind tcVerbasApelido, the alias of the pay-item
// registration form, which no other pay item may have; with tcFichaRegistroColab, a text field
// that also offers the complete employee lookup.
#include <string>

#include "core/uRHTypes.h"
#include "framework/uEdits_Search_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TEdit_String_Search_RH : public TEdit_String_Search {
public:
    explicit TEdit_String_Search_RH(TComponent* AOwner = nullptr) : TEdit_String_Search(AOwner) {}
    std::string ClassName() const override { return "TEdit_String_Search_RH"; }

    TTypeCodeRH TypeCodeRH() const { return FTipoCodigo; }
    // Stores the kind; tcNenhumRH drops the master.
    void SetTypeCodeGorlan(TTypeCodeRH prTipo);
    TOnKeyDownGrid OnKeyDownGrid;
    TOnExitGrid OnExitGrid;

    void ChamaConsulta() override;
    void Search() override;
    virtual void DoExit();
    virtual void KeyDown(Word& prKey, TShiftState prShift);

private:
    TTypeCodeRH FTipoCodigo = tcNenhumRH;
};

}  // namespace ondrel
