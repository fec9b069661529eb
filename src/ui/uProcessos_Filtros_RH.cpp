/*
 * Builds two reusable filter frames for process screens, one for union and class and one for the
 * cost centre or service taker. Each creates its edits with the panel and label they use, and
 * sends the focus to its first edit when entered. The second can also be enabled or disabled
 * through one private method.
 */
#include "ui/uProcessos_Filtros_RH.h"

#include "ui/uCriaControlesRH.h"
#include "framework/uRelatorio_Padrao_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

namespace {

TEdit_Codigo_Search_RH* EditFiltroRH(TComponent* prDono, const char* prNome, const char* prTexto, TPanel* prPainel,
                                     TLabel* prLabel) {
    // Callers create the panel and label first, since the edit is tied to both here.
    auto* e = CriaControleRH<TEdit_Codigo_Search_RH>(prDono, prNome);
    e->SetText(prTexto);
    e->SetPanel(prPainel);
    e->SetLabel(prLabel);
    return e;
}

// The form that holds a frame (focus moves on the form).
TForm* FormDoFrameRH(TComponent* prFrame) { return GetFormMaisProximo(prFrame); }

}  // namespace

TfmProcessos_Filtros_RH::TfmProcessos_Filtros_RH(TComponent* AOwner) : TFrame(AOwner) {
    lbCODSINTRAB = CriaLabelRH(this, "lbCODSINTRAB", "Sindicato:");
    lbCODCLA = CriaLabelRH(this, "lbCODCLA", "Classe:");
    pnCODSINTRAB = CriaControleRH<TPanel>(this, "pnCODSINTRAB");
    pnCODCLA = CriaControleRH<TPanel>(this, "pnCODCLA");
    spConsultaSindTrab = CriaBotaoRH(this, "spConsultaSindTrab", "Consulta sindicato");
    spConsultaClasse = CriaBotaoRH(this, "spConsultaClasse", "Consulta classe");
    edCODSINTRAB = EditFiltroRH(this, "edCODSINTRAB", "    ", pnCODSINTRAB, lbCODSINTRAB);
    edCODCLA = EditFiltroRH(this, "edCODCLA", "    ", pnCODCLA, lbCODCLA);
}

void TfmProcessos_Filtros_RH::FrameEnter() {
    // Focus is moved by the form, so nothing happens when the frame sits on none or the edit
    // cannot take it.
    if (TForm* f = FormDoFrameRH(this); f && PodeReceberFoco(edCODSINTRAB)) f->FocaControle(edCODSINTRAB);
}

TfmProcessos_Filtros_RH_Tomador::TfmProcessos_Filtros_RH_Tomador(TComponent* AOwner) : TFrame(AOwner) {
    lbCODTPCC = CriaLabelRH(this, "lbCODTPCC", "Centro/tomador:");
    pnCODTPCC = CriaControleRH<TPanel>(this, "pnCODTPCC");
    spConsultaCodTPCC = CriaBotaoRH(this, "spConsultaCodTPCC", "Consulta tomadores");
    edCODTPCC = EditFiltroRH(this, "edCODTPCC", "          ", pnCODTPCC, lbCODTPCC);
}

void TfmProcessos_Filtros_RH_Tomador::FrameEnter() {
    if (TForm* f = FormDoFrameRH(this); f && PodeReceberFoco(edCODTPCC)) f->FocaControle(edCODTPCC);
}

void TfmProcessos_Filtros_RH_Tomador::Habilita(bool prValor) {
    lbCODTPCC->SetEnabled(prValor);
    edCODTPCC->SetEnabled(prValor);
    spConsultaCodTPCC->SetEnabled(prValor);
    // The frame itself is switched together with its label, edit and button; the panel's own state
    // is not set here.
    SetEnabled(prValor);
}

}  // namespace ondrel
