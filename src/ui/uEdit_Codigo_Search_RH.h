#pragma once
// The code edit of the HR screens, headless: the kind of registry entry it looks up (TipoCodigo),
// on the framework's code-search edit (code typed, multi-selection, masters).
#include <string>

#include "core/uControlesRH.h"
#include "core/uRHTypes.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TEdit_Codigo_Search_RH : public TEdit_Codigo_Search, public IEdit_Codigo_Search_RH {
public:
    explicit TEdit_Codigo_Search_RH(TComponent* AOwner = nullptr) : TEdit_Codigo_Search(AOwner) {}
    std::string ClassName() const override { return "TEdit_Codigo_Search_RH"; }

    TTypeCodeRH GetTipoCodigo() const override { return FTipoCodigo; }
    TTypeCodeRH TipoCodigo() const { return FTipoCodigo; }
    void SetTipoCodigo(TTypeCodeRH prTipo) { SetTypeCodeGorlan(prTipo); }

    // Checks the typed code of the edit's kind when the edit has a description panel or does not
    // accept unregistered codes: the record's description goes into the panel and, when no record
    // has the code and unregistered codes are not accepted, the kind's message is shown and the
    // edit marked inconsistent. An empty edit is cleared; left with Esc, nothing happens. Kinds
    // without a check here keep the typed code.
    virtual void Search();

    // F4: the kind's registration form. F9: its lookup form, with its key column when it has one.
    // Ctrl+F9: the second lookup of the few kinds that have one. Kinds without a form do nothing.
    virtual void ChamaCadastro();
    virtual void ChamaConsulta();
    virtual void ChamaConsulta2();
    // The kind's lookup form class name, empty without one.
    virtual std::string GetFormConsulta() const;

protected:
    // Stores the kind; tcNenhumRH also drops the master edit.
    virtual void SetTypeCodeGorlan(TTypeCodeRH prTipo);

private:
    void SearchMotivoAumento();

    TTypeCodeRH FTipoCodigo = tcNenhumRH;
};

}  // namespace ondrel
