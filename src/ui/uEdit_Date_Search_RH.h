#pragma once
// The date key edit of the HR screens, headless: the framework's date-search edit with the RH kind
// of record it keys (tcNenhumRH when it is a plain period edit) and the mask "99/99/9999;1; ". A
// search checks that the record keyed by the chain of masters (the edit's master is level 0, its
// master level 1, and so on) and the date exists.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/uEdits_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TEdit_Date_Search_RH : public TEdit_Date_Search {
public:
    explicit TEdit_Date_Search_RH(TComponent* AOwner = nullptr, TTipoEditData prTipo = tedData)
        : TEdit_Date_Search(AOwner, prTipo) {
        SetEditMask("99/99/9999;1; ");
    }
    std::string ClassName() const override { return "TEdit_Date_Search_RH"; }

    TTypeCodeRH TypeCodeRH() const { return FTipoCodigoRH; }
    void SetTypeCodeRH(TTypeCodeRH prTipo) { FTipoCodigoRH = prTipo; }
    std::vector<TEditMasterItem>& EditsMaster() { return FEditsMaster; }
    void SetEditsMaster(const std::vector<TEditMasterItem>& prMasters) { FEditsMaster = prMasters; }
    TOnKeyDownGrid OnKeyDownGrid;
    TOnExitGrid OnExitGrid;

    // The trimmed text of master level prNivel; empty when the level does not exist.
    std::string TextoNivel(int prNivel) const;
    // F4: the kind's registration form; F9: its lookup form.
    virtual void KeyDown(Word& prKey, TShiftState prShift);
    virtual void DoExit();
    // The record of the kind keyed by the masters and the date must exist.
    virtual void Search();

protected:
    // A level's whole number; false when the level is empty or not a whole number.
    bool Nivel(int prNivel, int& prValor) const;
    // The warning (or information box), then the inconsistency mark, unless unregistered values
    // are accepted.
    void Falta(const char* prMensagem, bool prInformacao = false);

private:
    TTypeCodeRH FTipoCodigoRH = tcNenhumRH;
    std::vector<TEditMasterItem> FEditsMaster;
};

// The master of any edit of the screens; nullptr when it has none.
TEdit* MasterDoEdit(const TEdit* prEdit);

}  // namespace ondrel
