/*
 * Builds the forms that run a process for a company and employee, creating their controls in the
 * constructors and wiring the employee edit to the company edit. Three forms build on one another:
 * the first adds the employee edit with its focus and key rules, the next the union and class
 * filters, the last a delete button whose work lies in three virtual steps. The detail form starts
 * again from the company form, so it shares the employee edit's construction but not those focus
 * and key rules.
 */
#include "ui/uProcesso_Colaborador_Padrao_RH.h"

#include "ui/uCriaControlesRH.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uRelatorio_Padrao_QEV.h"
#include "ui/uEdit_ColCon.h"

namespace ondrel {

namespace {

const char* const cHintSelecaoProcRH = "|F11 - Selecionar, Ctrl + F11 - Tira seleção";

// The employee edit of a process form, under the company edit.
TEdit_ColCon* CriaEditColProcRH(TComponent* prDono, TEdit_Codigo_Search_QEV* prEmpresa, TPanel* prPainel,
                                TLabel* prLabel) {
    auto* e = CriaControleRH<TEdit_ColCon>(prDono, "edCODCOL");
    e->SetText("      ");
    e->SetHint(cHintSelecaoProcRH);
    e->SetPanel(prPainel);
    e->SetLabel(prLabel);
    // The link goes both ways: the employee edit knows its company edit, and the company edit
    // knows which search edit hangs on it.
    e->SetEditMaster(prEmpresa);
    prEmpresa->SetEditSearch(e);
    return e;
}

TEdit_Codigo_Search_RH* CriaEditFiltroProcRH(TComponent* prDono, const char* prNome, TPanel* prPainel,
                                             TLabel* prLabel) {
    auto* e = CriaControleRH<TEdit_Codigo_Search_RH>(prDono, prNome);
    e->SetText("    ");
    e->SetHint(cHintSelecaoProcRH);
    e->SetPanel(prPainel);
    e->SetLabel(prLabel);
    return e;
}

const bool kRegistraFormulariosProcessoRH = [] {
    RegisterClass("TfrProcesso_Colaborador_Padrao_RH", [](TComponent* o) -> TComponent* {
        auto* f = new TfrProcesso_Colaborador_Padrao_RH(o);
        // FormCreate runs once the constructor has finished; virtual calls made while a base is
        // still being constructed would not reach this class's overrides.
        f->FormCreate();
        return f;
    });
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- per-employee process

TfrProcesso_Colaborador_Padrao_RH::TfrProcesso_Colaborador_Padrao_RH(TComponent* AOwner)
    : TfrProcesso_Empresa_Padrao_QEV(AOwner) {
    lbCODCOLCON = CriaLabelRH(this, "lbCODCOLCON", "Colaborador:");
    pnCODCOLCON = CriaControleRH<TPanel>(this, "pnCODCOLCON");
    spConsultaCol = CriaBotaoRH(this, "spConsultaCol", "Consulta colaborador");
    // The company edit comes from the base constructor, and the panel and label from the lines
    // above; all three must exist before the helper links them.
    edCODCOL = CriaEditColProcRH(this, edCODEMP, pnCODCOLCON, lbCODCOLCON);
    Inconsistencia = CriaControleRH<TInconsistencias_QEV>(this, "Inconsistencia");
}

void TfrProcesso_Colaborador_Padrao_RH::SetEditsMaster() {
    TfrProcesso_Empresa_Padrao_QEV::SetEditsMaster();
    TEditMasterItem m;
    m.EditMaster = edCODEMP;
    m.DataType = dtInteger;
    // Appends without looking for an earlier entry, so a second call would list the company edit
    // twice.
    edCODCOL->EditsMaster().push_back(m);
}

void TfrProcesso_Colaborador_Padrao_RH::CreateDAO() { FDAO = TRH_COLCONMGR::CreateMgr(this, false, false); }

void TfrProcesso_Colaborador_Padrao_RH::PosicionaFocus() {
    TfrProcesso_Empresa_Padrao_QEV::PosicionaFocus();
    // Runs after the base has placed the focus, so the employee edit wins whenever it can take it.
    if (PodeReceberFoco(edCODCOL)) FocaControle(edCODCOL);
}

void TfrProcesso_Colaborador_Padrao_RH::BeforeGetParamsMOrVa() {
    TfrProcesso_Empresa_Padrao_QEV::BeforeGetParamsMOrVa();
    AdicionarIgnoredField(edCODCOL->Name);
}

void TfrProcesso_Colaborador_Padrao_RH::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    if (Key == VK_RETURN && ActiveControl() == edCODEMP) {
        if (PodeReceberFoco(edCODCOL)) {
            FocaControle(edCODCOL);
            // Zeroing the key marks Enter as used, so the base call below does not act on it as
            // well. When the employee edit cannot take the focus, the base gets Enter unchanged.
            Key = 0;
        }
        TfrProcesso_Empresa_Padrao_QEV::FormKeyDown(Sender, Key, Shift);
        return;
    }
    if (Key == VK_ESCAPE) {
        // Escape is settled here and does not reach the base. It climbs one step at a time: from a
        // later field to the employee edit, from there to the company edit, and from the company
        // edit it closes the form. A step whose edit cannot take the focus is skipped, so with
        // neither edit available the first Escape closes the form.
        Key = 0;
        if (Focado(edCODEMP)) {
            Close();
        } else if (Focado(edCODCOL)) {
            if (PodeReceberFoco(edCODEMP))
                FocaControle(edCODEMP);
            else
                Close();
        } else if (PodeReceberFoco(edCODCOL)) {
            FocaControle(edCODCOL);
        } else if (PodeReceberFoco(edCODEMP)) {
            FocaControle(edCODEMP);
        } else {
            Close();
        }
        return;
    }
    TfrProcesso_Empresa_Padrao_QEV::FormKeyDown(Sender, Key, Shift);
}

// ---------------------------------------------------------------- union and class filters

TfrProcesso_Colaborador_Padrao_Filtro_RH::TfrProcesso_Colaborador_Padrao_Filtro_RH(TComponent* AOwner)
    : TfrProcesso_Colaborador_Padrao_RH(AOwner) {
    lbCODSINTRAB = CriaLabelRH(this, "lbCODSINTRAB", "Sindicato:");
    lbCODCLA = CriaLabelRH(this, "lbCODCLA", "Classe:");
    spConsultaSindTrab = CriaBotaoRH(this, "spConsultaSindTrab", "Consulta sindicato");
    spConsultaClasse = CriaBotaoRH(this, "spConsultaClasse", "Consulta classe");
    pnCODSINTRAB = CriaControleRH<TPanel>(this, "pnCODSINTRAB");
    pnCODCLA = CriaControleRH<TPanel>(this, "pnCODCLA");
    edCODSINTRAB = CriaEditFiltroProcRH(this, "edCODSINTRAB", pnCODSINTRAB, lbCODSINTRAB);
    edCODCLA = CriaEditFiltroProcRH(this, "edCODCLA", pnCODCLA, lbCODCLA);
}

void TfrProcesso_Colaborador_Padrao_Filtro_RH::BeforeGetParamsMOrVa() {
    TfrProcesso_Colaborador_Padrao_RH::BeforeGetParamsMOrVa();
    AdicionarIgnoredField(edCODSINTRAB->Name);
    AdicionarIgnoredField(edCODCLA->Name);
}

// ---------------------------------------------------------------- deletion

TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir::TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir(TComponent* AOwner)
    : TfrProcesso_Colaborador_Padrao_Filtro_RH(AOwner) {
    ToolButton1 = CriaControleRH<TToolButton>(this, "ToolButton1");
    spExcluir = CriaBotaoRH(this, "spExcluir", "Exclui/cancela o resultado do processo");
    spExcluir->OnClick = [this](TObject*) { spExcluirClick(); };
}

void TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir::spExcluirClick() {
    try {
        if (DlgConfSimNao("Todos os dados serão excluídos!\r^Deseja continuar o processo de exclusão?") == mrYes) {
            // The steps are empty here and a derived form fills them in. FimProcesso_Excluir does
            // not run after a failure in an earlier step, so cleanup that must happen cannot
            // depend on it.
            InicioProcesso_Excluir();
            Processo_Excluir();
            FimProcesso_Excluir();
        }
    } catch (const std::exception& e) {
        // The user learns why the deletion stopped.
        DlgErroOk(e.what());
    }
    PosicionaFocus();
}

// ---------------------------------------------------------------- with a detail area

TfrProcesso_Colaborador_Padrao_Detalhe_RH::TfrProcesso_Colaborador_Padrao_Detalhe_RH(TComponent* AOwner)
    : TfrProcesso_Empresa_Padrao_QEV(AOwner) {
    lbColaborador = CriaLabelRH(this, "lbColaborador", "Colaborador:");
    pnCODCOLCON = CriaControleRH<TPanel>(this, "pnCODCOLCON");
    spConsultaCol = CriaBotaoRH(this, "spConsultaCol", "Consulta colaborador");
    edCODCOL = CriaEditColProcRH(this, edCODEMP, pnCODCOLCON, lbColaborador);
}

}  // namespace ondrel
