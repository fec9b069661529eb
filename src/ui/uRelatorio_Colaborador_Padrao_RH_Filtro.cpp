/*
 * Builds the filter controls of the employee report form inside a collapsible group and turns
 * their state into the parameter object a report reads. The constructor creates the controls,
 * hands them to the group and wires three group events, which decide which filters are enabled;
 * the centre and function filters also depend on the company edit. ParametrosRelatorio refills one
 * object held by the form, and FormClose releases it. The two password answers share a single
 * test, so they switch on and off together.
 */
#include "ui/uRelatorio_Colaborador_Padrao_RH_Filtro.h"

#include "ui/uCriaControlesRH.h"

#include "core/uComboBox_SituacaoCol_RH.h"
#include "framework/SysUtils.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uUtil_SenhaArquivoPDF.h"

namespace ondrel {

namespace {

const char* const cHintSelecaoFiltroRel = "|F11 - Selecionar, Ctrl + F11 - Tira seleção";

// prTexto is a run of blanks whose length differs per filter: 4 for function and class, 6 for the
// union, 10 for the centre. The panel and label must already exist, because the edit is linked to
// both here.
template <class E>
E* EditFiltroRel(TComponent* prDono, const char* prNome, const char* prTexto, TPanel* prPainel, TLabel* prLabel,
                 bool prHint) {
    auto* e = CriaControleRH<E>(prDono, prNome);
    e->SetText(prTexto);
    e->SetPanel(prPainel);
    e->SetLabel(prLabel);
    if (prHint) e->SetHint(cHintSelecaoFiltroRel);
    return e;
}

}  // namespace

TfrRelatorio_Colaborador_Padrao_RH_Filtro::TfrRelatorio_Colaborador_Padrao_RH_Filtro(TComponent* AOwner)
    : TfrRelatorio_Colaborador_Padrao_RH(AOwner), FParametrosRelatorio(std::make_unique<TParametrosRelatorio_RH>()) {
    lbOrdemImpressao = CriaLabelRH(this, "lbOrdemImpressao", "Ordem de impressão:");
    cbOrdemImpressao = CriaControleRH<TComboBox_Ordenacao_QEV>(this, "cbOrdemImpressao");
    // The order of these entries matters: ParametrosRelatorio casts the item index straight to
    // TTipoComboOrdenacao, so inserting or swapping entries changes the order the report receives.
    cbOrdemImpressao->Items().Add("Código");
    cbOrdemImpressao->Items().Add("Alfabética");
    cbOrdemImpressao->SetItemIndex(0);
    gbcFiltrosRelatorios = CriaControleRH<TGroupBox_Comprimido_QEV>(this, "gbcFiltrosRelatorios");
    gbcFiltrosRelatorios->Caption = "Filtros";
    lbDEFFISICOCOL = CriaLabelRH(this, "lbDEFFISICOCOL", "Situação do colaborador:");
    cbSitFunc = CriaControleRH<TComboBox_SituacaoCol_RH>(this, "cbSitFunc");
    // Forces the window handle into existence now instead of at first display.
    cbSitFunc->HandleNeeded();
    gbcFiltrosRelatorios->FocoAoAbrir = cbSitFunc;
    lbCODTFUC = CriaLabelRH(this, "lbCODTFUC", "Função:");
    pnCODTFUC = CriaControleRH<TPanel>(this, "pnCODTFUC");
    spConsulta_Funcao = CriaBotaoRH(this, "spConsulta_Funcao", "Consultar");
    edCODTFUC = EditFiltroRel<TEdit_Codigo_Search_RH>(this, "edCODTFUC", "    ", pnCODTFUC, lbCODTFUC, true);
    lbCODTPCC = CriaLabelRH(this, "lbCODTPCC", "Centro/tomador:");
    pnCODTPCC = CriaControleRH<TPanel>(this, "pnCODTPCC");
    spConsultaCodTPCC = CriaBotaoRH(this, "spConsultaCodTPCC", "Consulta tomadores");
    edCODTPCC = EditFiltroRel<TEdit_Codigo_Search_QEV>(this, "edCODTPCC", "          ", pnCODTPCC, lbCODTPCC, false);
    lbCODSINTRAB = CriaLabelRH(this, "lbCODSINTRAB", "Sindicato:");
    pnCODSINTRAB = CriaControleRH<TPanel>(this, "pnCODSINTRAB");
    spConsultaSindTrab = CriaBotaoRH(this, "spConsultaSindTrab", "Consulta sindicato");
    edCODSINTRAB = EditFiltroRel<TEdit_Codigo_Search_RH>(this, "edCODSINTRAB", "      ", pnCODSINTRAB, lbCODSINTRAB, true);
    lbCODCLA = CriaLabelRH(this, "lbCODCLA", "Classe:");
    pnCODCLA = CriaControleRH<TPanel>(this, "pnCODCLA");
    spConsultaClasse = CriaBotaoRH(this, "spConsultaClasse", "Consulta classe");
    edCODCLA = EditFiltroRel<TEdit_Codigo_Search_RH>(this, "edCODCLA", "    ", pnCODCLA, lbCODCLA, true);
    for (TComponent* c : std::initializer_list<TComponent*>{lbDEFFISICOCOL, cbSitFunc, lbCODTFUC, edCODTFUC,
                                                            spConsulta_Funcao, lbCODTPCC, edCODTPCC, spConsultaCodTPCC,
                                                            lbCODSINTRAB, edCODSINTRAB, spConsultaSindTrab, lbCODCLA,
                                                            edCODCLA, spConsultaClasse})
        gbcFiltrosRelatorios->Adiciona(c);
    // The handlers are in place before Fecha collapses the group, so an event raised while it
    // closes would already reach them.
    gbcFiltrosRelatorios->OnOpen = [this](TObject*) { gbcFiltrosRelatoriosOpen(); };
    gbcFiltrosRelatorios->AposHabilitarComponentes = [this](TObject*) { gbcFiltrosRelatoriosAposHabilitarComponentes(); };
    gbcFiltrosRelatorios->OnClick = [this](TObject*) { gbcFiltrosRelatoriosClick(); };
    gbcFiltrosRelatorios->Fecha();
    // edCODCOLCON is inherited, so this line relies on the parent constructor having created it.
    // An edit added to the filters later needs its own entry here to be ignored by
    // ScreenUserConfig too.
    for (TComponent* c : std::initializer_list<TComponent*>{edCODCLA, edCODSINTRAB, edCODTFUC, edCODTPCC, edCODCOLCON})
        ScreenUserConfig->AdicionaItemIgnorado(c);
}

TfrRelatorio_Colaborador_Padrao_RH_Filtro::~TfrRelatorio_Colaborador_Padrao_RH_Filtro() = default;

// The inherited close runs while the parameters still exist. A pointer obtained earlier from
// ParametrosRelatorio dangles once this returns.
void TfrRelatorio_Colaborador_Padrao_RH_Filtro::FormClose(TObject* Sender, TCloseAction& Action) {
    TfrRelatorio_Colaborador_Padrao_RH::FormClose(Sender, Action);
    FParametrosRelatorio.reset();
}

// A company edit holding only spaces counts as empty, since the text is trimmed first. prLimpa
// matters only without a company: true also wipes the two edits, false just disables them and
// leaves their text. With a company such as "12" the six controls are enabled and nothing is
// cleared.
void TfrRelatorio_Colaborador_Padrao_RH_Filtro::HabilitaCentroFuncao(bool prLimpa) {
    const bool temEmpresa = !Trim(edCODEMP->Text()).empty();
    for (TComponent* c : std::initializer_list<TComponent*>{lbCODTPCC, edCODTPCC, spConsultaCodTPCC, lbCODTFUC,
                                                            edCODTFUC, spConsulta_Funcao})
        HabilitaControle(c, temEmpresa);
    if (!temEmpresa && prLimpa) {
        edCODTPCC->Clear();
        edCODTFUC->Clear();
    }
}

void TfrRelatorio_Colaborador_Padrao_RH_Filtro::gbcFiltrosRelatoriosOpen() {
    // Taken at opening time, while ActiveControl still tells where the focus is.
    gbcFiltrosRelatorios->SetNextComponentFocus(ActiveControl());
    HabilitaCentroFuncao(false);
}

// Applies the company rule again after the group has enabled its controls, this time clearing the
// centre and function left over from a company that is now blank.
void TfrRelatorio_Colaborador_Padrao_RH_Filtro::gbcFiltrosRelatoriosAposHabilitarComponentes() { HabilitaCentroFuncao(true); }

void TfrRelatorio_Colaborador_Padrao_RH_Filtro::gbcFiltrosRelatoriosClick() {
    for (TComponent* c : gbcFiltrosRelatorios->Controles) HabilitaControle(c, !BloqueiaFiltrosConfPadrao());
}

// The returned pointer stays owned by the form, and each call overwrites the same object, so a
// caller that needs two sets of values must copy the first.
TParametrosRelatorio_RH* TfrRelatorio_Colaborador_Padrao_RH_Filtro::ParametrosRelatorio() {
    // FormClose empties the pointer, so a call after closing starts with a new object.
    if (!FParametrosRelatorio) FParametrosRelatorio = std::make_unique<TParametrosRelatorio_RH>();
    // With nothing selected ItemIndex is -1, which max raises to 0, the "Código" entry.
    FParametrosRelatorio->SetOrdemImpressao(TTipoComboOrdenacao(std::max(0, cbOrdemImpressao->ItemIndex())));
    FParametrosRelatorio->SetSitColaborador(cbSitFunc->GetTipoSituacao());
    // Each edit renders its selection as SQL text for the column named in the argument, so these
    // names must match the columns of the queries that use the parameters.
    FParametrosRelatorio->SetCentrosTomadores(edCODTPCC->GetSQLMultiSelectString("BDCODTPCC"));
    FParametrosRelatorio->SetSindicatos(edCODSINTRAB->GetSQLMultiSelectString("BDCODSINTRAB"));
    FParametrosRelatorio->SetClasses(edCODCLA->GetSQLMultiSelectString("BDCODCLA"));
    FParametrosRelatorio->SetFuncoes(edCODTFUC->GetSQLMultiSelectString("BDCODTFUC"));
    FParametrosRelatorio->SetPaginaInicial(PaginaInicial);
    return FParametrosRelatorio.get();
}

// The pointer test must stay ahead of UsaSenhaPDF: the screen may not have assigned a password
// object. GetSenhaPDF and GetMensagemAvisoSenhaPDF dereference it with no check of their own and
// depend on this one.
bool TfrRelatorio_Colaborador_Padrao_RH_Filtro::UsaSenhaPorColaborador() const {
    return (FClicouPDFCol || FClicouEmailCol || FClicouEmailColMOrVa) && FUtilSenhaPDF && FUtilSenhaPDF->UsaSenhaPDF();
}

// The password is looked up by file name, so the caller must pass the name of the very file being
// protected. An empty result means no password applies.
std::string TfrRelatorio_Colaborador_Padrao_RH_Filtro::GetSenhaPDF(const std::string& prNomeArquivo) {
    return UsaSenhaPorColaborador() ? FUtilSenhaPDF->GetSenhaPeloNomeArquivo(prNomeArquivo) : std::string();
}

std::string TfrRelatorio_Colaborador_Padrao_RH_Filtro::GetMensagemAvisoSenhaPDF() {
    return UsaSenhaPorColaborador() ? FUtilSenhaPDF->GetMensagemAvisoSenhaPDF() : std::string();
}

}  // namespace ondrel
