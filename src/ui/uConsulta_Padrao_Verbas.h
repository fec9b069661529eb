/*
 * Declares two lookup forms that differ in what they show beside the grid and share one scheme:
 * the event overrides end in a protected hook, SetMemoForm or SetMemoCond, and Enter ends in
 * SetPuxaDados. A screen derives from one of them and overrides the hooks; the event wiring stays
 * here. The constructors create the controls with the form as owner, so the pointers are not to be
 * deleted by hand.
 */
#pragma once
// Lookups of pay items that show, beside the grid, the current row's formulas (reference and
// value) or its condition, refreshed on every move of the current row. The screens supply how the
// memos are filled and how the current row becomes the lookup's answer.
#include <string>

#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uFormularios_Padrao_QEV.h"

namespace ondrel {

class TfrConsulta_Padrao_VerbasSim : public TfrConsulta_Padrao_QEV {
public:
    explicit TfrConsulta_Padrao_VerbasSim(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrConsulta_Padrao_VerbasSim"; }

    TSplitter* sptFormulaReferencia;
    TPanel* pnFormulas;
    TSplitter* sptFormulaValor;
    TPanel* pnFormulaRef;
    TLabel* lbMostraFormulaRef;
    TMemo* mmMostraFormulaRef;
    TPanel* pnFormulaValor;
    TLabel* lbMostraFormulaVal;
    TMemo* mmMostraFormulaVal;
    TToolButton* ToolButton2;
    TSpeedButton* spEspelhado;

    void grGrid_Padrao_QEVCellClick() override;
    void grGrid_Padrao_QEVDblClick() override;
    void grGrid_Padrao_QEVKeyUp(Word& Key, TShiftState Shift) override;
    // The four record buttons do not call the base handlers, unlike the grid events; each one just
    // refills the memos.
    void spPrimeiroRegistroClick() override { SetMemoForm(); }
    void spRegistroAnteriorClick() override { SetMemoForm(); }
    void spProximoRegistroClick() override { SetMemoForm(); }
    void spUltimoRegistroClick() override { SetMemoForm(); }
    void spRetirarFiltroClick() override;

protected:
    // Empty bodies instead of pure virtuals keep the class instantiable, which its registration by
    // name needs. A screen that overrides neither hook shows empty memos and ignores Enter.
    virtual void SetMemoForm() {}
    virtual void SetPuxaDados() {}
    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
};

class TfrConsulta_Padrao_VerbasNao : public TfrConsulta_Padrao_QEV {
public:
    explicit TfrConsulta_Padrao_VerbasNao(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrConsulta_Padrao_VerbasNao"; }

    TSplitter* sptCondicao;
    TPanel* pnCondicao;
    TLabel* lbCondicao;
    TMemo* mmMostraCondicao;

    void grGrid_Padrao_QEVCellClick() override;
    void grGrid_Padrao_QEVDblClick() override;
    void grGrid_Padrao_QEVKeyUp(Word& Key, TShiftState Shift) override;
    // As in the formula lookup, these go straight to the memo hook without the base handler.
    void spPrimeiroRegistroClick() override { SetMemoCond(); }
    void spRegistroAnteriorClick() override { SetMemoCond(); }
    void spProximoRegistroClick() override { SetMemoCond(); }
    void spUltimoRegistroClick() override { SetMemoCond(); }
    void spRetirarFiltroClick() override;

protected:
    virtual void SetMemoCond() {}
    virtual void SetPuxaDados() {}
    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
};

}  // namespace ondrel
