/*
 * Builds the controls of the base forms and wires their default behaviour. Constructors create the
 * controls with the form as owner; FormCreate is a separate later step, which lets the overrides
 * of derived forms take part.
 */
#include "framework/uFormularios_Padrao_QEV.h"

#include "framework/uObjectDAO.h"
#include "framework/uRelatorio_Padrao_QEV.h"

namespace ondrel {

TfrProcesso_Empresa_Padrao_QEV::TfrProcesso_Empresa_Padrao_QEV(TComponent* AOwner) : TFormBase_QEV(AOwner) {
    edCODEMP = new TEdit_Codigo_Search_QEV(this);
    edCODEMP->Name = "edCODEMP";
    lbCodEMP = new TLabel(this);
    lbCodEMP->Name = "lbCodEMP";
    // The lambda calls the virtual handler, so a derived form changes the reaction by overriding
    // edCODEMPEnter, without binding the event again.
    SetOnEnter(edCODEMP, [this](TObject* s) { edCODEMPEnter(s); });
    SetOnExit(edCODEMP, [this](TObject* s) { edCODEMPExit(s); });
}

TfrProcesso_Empresa_Padrao_QEV::~TfrProcesso_Empresa_Padrao_QEV() = default;

void TfrProcesso_Empresa_Padrao_QEV::FormCreate() {
    // The data manager comes first, so an override of SetEditsMaster can already use what
    // CreateDAO made.
    CreateDAO();
    SetEditsMaster();
}

void TfrProcesso_Empresa_Padrao_QEV::PosicionaFocus() {
    if (PodeReceberFoco(edCODEMP)) FocaControle(edCODEMP);
}

TfrDigitacao_Padrao_Detalhe_QEV::TfrDigitacao_Padrao_Detalhe_QEV(TComponent* AOwner) : TfrDigitacao_Padrao_QEV(AOwner) {
    spConsulta_Digitacao = new TSpeedButton(this);
    spConsulta_Digitacao->Name = "spConsulta_Digitacao";
}

TfrConsulta_Padrao_QEV::TfrConsulta_Padrao_QEV(TComponent* AOwner) : TFormBase_QEV(AOwner) {
    grGrid_Padrao_QEV = new TDBGrid_Consulta_QEV(this);
    grGrid_Padrao_QEV->Name = "grGrid_Padrao_QEV";
}

void TfrConsulta_Padrao_QEV::spRetirarFiltroClick() {
    for (auto& c : grGrid_Padrao_QEV->Columns) c.Visible = true;
}

}  // namespace ondrel
