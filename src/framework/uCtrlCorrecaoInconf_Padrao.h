#pragma once
// The correction object of an inconsistency: it tells the correction screen which fields to show
// so that the user can reach the record to correct. Subclasses fill the field list.
#include <string>

#include "framework/Classes.h"
#include "framework/uListaFieldMontaCampos.h"

namespace ondrel {

class TCtrlCorrecaoInconf_Padrao : public TComponent {
public:
    explicit TCtrlCorrecaoInconf_Padrao(TComponent* AOwner = nullptr)
        : TComponent(AOwner), FListaCampos(new TListaFieldMontaCampos(this)) {}
    std::string ClassName() const override { return "TCtrlCorrecaoInconf_Padrao"; }
    // Appends the fields of the correction to prLista; the base adds none.
    virtual void BuscaListaCampos(TListaFieldMontaCampos* prLista) {}
    // The object's own list, filled afresh.
    TListaFieldMontaCampos* GetListaCampos() {
        FListaCampos->Clear();
        BuscaListaCampos(FListaCampos);
        return FListaCampos;
    }

protected:
    TListaFieldMontaCampos* FListaCampos;
};

}  // namespace ondrel
