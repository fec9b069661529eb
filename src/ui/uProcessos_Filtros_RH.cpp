#include "ui/uProcessos_Filtros_RH.h"

#include "framework/uRelatorio_Padrao_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

namespace {

template <class T>
T* CriaControleFiltroRH(TComponent* prDono, const char* prNome) {
    auto* c = new T(prDono);
    c->Name = prNome;
    return c;
}

TSpeedButton* BotaoFiltroRH(TComponent* prDono, const char* prNome, const char* prHint) {
    auto* b = CriaControleFiltroRH<TSpeedButton>(prDono, prNome);
    b->SetHint(prHint);
    return b;
}

TLabel* LabelFiltroRH(TComponent* prDono, const char* prNome, const char* prCaption) {
    auto* l = CriaControleFiltroRH<TLabel>(prDono, prNome);
    l->SetCaption(prCaption);
    return l;
}

TEdit_Codigo_Search_RH* EditFiltroRH(TComponent* prDono, const char* prNome, const char* prTexto, TPanel* prPainel,
                                     TLabel* prLabel) {
    auto* e = CriaControleFiltroRH<TEdit_Codigo_Search_RH>(prDono, prNome);
    e->SetText(prTexto);
    e->SetPanel(prPainel);
    e->SetLabel(prLabel);
    return e;
}

// The form that holds a frame (focus moves on the form).
TForm* FormDoFrameRH(TComponent* prFrame) { return GetFormMaisProximo(prFrame); }

}  // namespace

TfmProcessos_Filtros_RH::TfmProcessos_Filtros_RH(TComponent* AOwner) : TFrame(AOwner) {
    lbCODSINTRAB = LabelFiltroRH(this, "lbCODSINTRAB", "Sindicato:");
    lbCODCLA = LabelFiltroRH(this, "lbCODCLA", "Classe:");
    pnCODSINTRAB = CriaControleFiltroRH<TPanel>(this, "pnCODSINTRAB");
    pnCODCLA = CriaControleFiltroRH<TPanel>(this, "pnCODCLA");
    spConsultaSindTrab = BotaoFiltroRH(this, "spConsultaSindTrab", "Consulta sindicato");
    spConsultaClasse = BotaoFiltroRH(this, "spConsultaClasse", "Consulta classe");
    edCODSINTRAB = EditFiltroRH(this, "edCODSINTRAB", "    ", pnCODSINTRAB, lbCODSINTRAB);
    edCODCLA = EditFiltroRH(this, "edCODCLA", "    ", pnCODCLA, lbCODCLA);
}

void TfmProcessos_Filtros_RH::FrameEnter() {
    if (TForm* f = FormDoFrameRH(this); f && PodeReceberFoco(edCODSINTRAB)) f->FocaControle(edCODSINTRAB);
}

TfmProcessos_Filtros_RH_Tomador::TfmProcessos_Filtros_RH_Tomador(TComponent* AOwner) : TFrame(AOwner) {
    lbCODTPCC = LabelFiltroRH(this, "lbCODTPCC", "Centro/tomador:");
    pnCODTPCC = CriaControleFiltroRH<TPanel>(this, "pnCODTPCC");
    spConsultaCodTPCC = BotaoFiltroRH(this, "spConsultaCodTPCC", "Consulta tomadores");
    edCODTPCC = EditFiltroRH(this, "edCODTPCC", "          ", pnCODTPCC, lbCODTPCC);
}

void TfmProcessos_Filtros_RH_Tomador::FrameEnter() {
    if (TForm* f = FormDoFrameRH(this); f && PodeReceberFoco(edCODTPCC)) f->FocaControle(edCODTPCC);
}

void TfmProcessos_Filtros_RH_Tomador::Habilita(bool prValor) {
    lbCODTPCC->SetEnabled(prValor);
    edCODTPCC->SetEnabled(prValor);
    spConsultaCodTPCC->SetEnabled(prValor);
    SetEnabled(prValor);
}

}  // namespace ondrel
