#pragma once
// The classification code of the pay-item registration form: a pay item needs its title one
// level up, two pay items never share a code, and only developers create titles.
#include <string>

#include "framework/uEdits_Search_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TEdit_Classificacao_Verba : public TEdit_Classificacao_QEV {
public:
    explicit TEdit_Classificacao_Verba(TComponent* AOwner = nullptr) : TEdit_Classificacao_QEV(AOwner) {}
    std::string ClassName() const override { return "TEdit_Classificacao_Verba"; }

    bool NovaClassificacao() const { return FNovaClassificacao; }
    void SetNovaClassificacao(bool prValor) { FNovaClassificacao = prValor; }
    bool UsarTabPadrao() const { return FUsarTabPadrao; }
    void SetUsarTabPadrao(bool prValor) { FUsarTabPadrao = prValor; }
    TOnKeyDownGrid OnKeyDownGrid;
    TOnExitGrid OnExitGrid;

    // The classification tree form, handed the code, the new-code flag, the pay-item edit and the
    // template flag.
    void ChamaConsulta() override;
    void Search() override;
    virtual void DoExit();
    virtual void KeyDown(Word& prKey, TShiftState prShift);

private:
    bool FNovaClassificacao = false;
    bool FUsarTabPadrao = false;
};

}  // namespace ondrel
