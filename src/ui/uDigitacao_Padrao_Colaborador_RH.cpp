/*
 * Gives two entry forms the same company and employee edits. MontaEditsDigRH is a template because
 * the forms have different bases and share just the member names; each constructor calls it once
 * the base form is built. It creates every control with the form as owner and then links the two
 * edits in both directions.
 */
#include "ui/uDigitacao_Padrao_Colaborador_RH.h"

#include "ui/uCriaControlesRH.h"

#include "ui/uEdit_ColCon.h"

namespace ondrel {

namespace {

// Company and employee edits of an entry form, linked to each other.
template <class F>
void MontaEditsDigRH(F* f, TSpeedButton* prBotaoEmpresa) {
    f->lbCODEMP = CriaControleRH<TLabel>(f, "lbCODEMP");
    f->lbCODEMP->SetCaption("Empresa:");
    f->pnCODEMP = CriaControleRH<TPanel>(f, "pnCODEMP");
    f->edCODEMP = CriaControleRH<TEdit_Codigo_Search_QEV>(f, "edCODEMP");
    // Panel and label are attached to the edit, which reaches them through Panel() and Label()
    // when it shows a description or changes state.
    f->edCODEMP->SetPanel(f->pnCODEMP);
    f->edCODEMP->SetLabel(f->lbCODEMP);
    f->lbCODCOL = CriaControleRH<TLabel>(f, "lbCODCOL");
    f->lbCODCOL->SetCaption("Colaborador:");
    f->pnCODCOL = CriaControleRH<TPanel>(f, "pnCODCOL");
    f->spConsultaColaborador = CriaControleRH<TSpeedButton>(f, "spConsultaColaborador");
    f->spConsultaColaborador->SetHint("Consultar");
    f->edCODCOL = CriaControleRH<TEdit_ColCon>(f, "edCODCOL");
    f->edCODCOL->SetText("      ");
    f->edCODCOL->SetPanel(f->pnCODCOL);
    f->edCODCOL->SetLabel(f->lbCODCOL);
    // The link runs both ways: the employee edit finds its company through EditMaster, and the
    // company edit knows which edit depends on it through EditSearch. Both edits must exist by
    // this point.
    f->edCODCOL->SetEditMaster(f->edCODEMP);
    f->edCODEMP->SetEditSearch(f->edCODCOL);
    (void)prBotaoEmpresa;
}

const bool kRegistraFormularioDigitacaoRH = [] {
    RegisterClass<TfrDigitacao_Padrao_Colaborador_RH>("TfrDigitacao_Padrao_Colaborador_RH");
    return true;
}();

}  // namespace

TfrDigitacao_Padrao_Colaborador_RH::TfrDigitacao_Padrao_Colaborador_RH(TComponent* AOwner)
    : TfrDigitacao_Padrao_QEV(AOwner) {
    MontaEditsDigRH(this, nullptr);
}

void TfrDigitacao_Padrao_Colaborador_RH::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    TfrDigitacao_Padrao_QEV::FormKeyDown(Sender, Key, Shift);
    // Written on every key, so a later key other than Escape resets the flag. The base handler
    // receives Key by reference first, and the test sees what it leaves there.
    FTeclouEsc = Key == VK_ESCAPE;
}

TfrDigitacao_Padrao_Detalhe_Colaborador_RH::TfrDigitacao_Padrao_Detalhe_Colaborador_RH(TComponent* AOwner)
    : TfrDigitacao_Padrao_Detalhe_RH(AOwner) {
    MontaEditsDigRH(this, spConsulta_Digitacao);
}

}  // namespace ondrel
