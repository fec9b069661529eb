/*
 * Builds each field's edit on first request and hands back the same one afterwards.
 */
#include "framework/uListaFieldMontaCampos.h"

namespace ondrel {

TEdit* TFieldMontaCampos::Monta(TComponent* prDono) {
    // A later call with another prDono still gets the first edit, under its first owner.
    if (!FEdit) FEdit = CriaEdit(prDono);
    return FEdit;
}

TEdit* TFieldMontaCampos_Codigo_Search_QEV::CriaEdit(TComponent* prDono) {
    auto* e = new TEdit_Codigo_Search_QEV(prDono);
    e->SetTipoCodigo(FTipoCodigo);
    return e;
}

void TListaFieldMontaCampos::MontaCampos(TComponent* prDono) {
    for (TFieldMontaCampos* f : FItens) f->Monta(prDono);
}

}  // namespace ondrel
