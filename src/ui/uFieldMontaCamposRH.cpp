/*
 * Builds the code-search edits of two HR field kinds and registers both kinds by class name at
 * static initialisation. Each CriaEdit makes its edit, copies the field's settings into it, then
 * links it to the master field's edit if that is of the kind it expects.
 */
#include "ui/uFieldMontaCamposRH.h"

#include "ui/uEdit_ColCon.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

namespace {
// The master field's edit becomes the new edit's master when it is the suite's code-search edit
// of the expected kind.
void LigaMestreFieldRH(TEdit_Codigo_Search* prEdit, TFieldMontaCampos* prMestre, TTypeCodeQEV prTipo) {
    if (!prMestre) return;
    // Casting a null or foreign edit gives null, so the new edit is then left without a master.
    if (auto* m = dynamic_cast<TEdit_Codigo_Search_QEV*>(prMestre->Edit()); m && m->TipoCodigo() == prTipo)
        prEdit->SetEditMaster(m);
}

const bool kRegistraFieldsRH = [] {
    RegisterClass<TFieldMontaCampos_Edit_ColCon>("TFieldMontaCampos_Edit_ColCon");
    RegisterClass<TFieldMontaCampos_Codigo_Search_RH>("TFieldMontaCampos_Codigo_Search_RH");
    return true;
}();
}  // namespace

TEdit* TFieldMontaCampos_Edit_ColCon::CriaEdit(TComponent* prDono) {
    auto* e = new TEdit_ColCon(prDono);
    e->SetTipoCodigo(TTypeCodeRH(FTipoCodigo));
    e->SetAceitaMultiSelecao(true);
    e->SetAceitaZero(AceitaZero);
    LigaMestreFieldRH(e, FFieldMestre, tcEmpresas);
    return e;
}

TEdit* TFieldMontaCampos_Codigo_Search_RH::CriaEdit(TComponent* prDono) {
    auto* e = new TEdit_Codigo_Search_RH(prDono);
    e->SetTipoCodigo(TTypeCodeRH(FTipoCodigo));
    e->SetAceitaMultiSelecao(true);
    e->SetAceitaZero(AceitaZero);
    LigaMestreFieldRH(e, FFieldMestre, tcRHPlanoQuadro);
    return e;
}

}  // namespace ondrel
